/** @file graphic_raycaster.cpp Hit tests against the rectangles of raycast targets. */
#include "engine/ui/graphic_raycaster.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void ForEachInDrawOrder(GameObject& root, const std::function<void(GameObject&)>& visit) {
    if (!root.activeInHierarchy() || root.IsPendingDestroy()) return;
    visit(root);
    for (GameObject* child : root.children()) ForEachInDrawOrder(*child, visit);
}

bool BlocksRaycasts(const Graphic& graphic) {
    return graphic.raycastTarget && graphic.IsActiveAndEnabled() &&
           GroupsBlockRaycasts(graphic.gameObject());
}

std::vector<Graphic*> GraphicRaycaster::Raycast(Vector2 point) const {
    std::vector<Graphic*> hits;
    ForEachInDrawOrder(gameObject(), [&](GameObject& object) {
        for (const auto& c : object.components())
            if (auto* graphic = dynamic_cast<Graphic*>(c.get());
                graphic && BlocksRaycasts(*graphic))
                if (RectOf(object).Contains(point)) hits.push_back(graphic);
    });
    std::reverse(hits.begin(), hits.end());
    return hits;
}

}  // namespace engine::ui
