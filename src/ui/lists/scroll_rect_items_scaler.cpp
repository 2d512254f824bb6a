/** @file scroll_rect_items_scaler.cpp Scaling the content's children each frame. */
#include "ui/lists/scroll_rect_items_scaler.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"

namespace ui = engine::ui;

namespace {

// Each canvas found replaces the previous one, so the outermost wins over nested canvases. With no
// canvas at all, the default width is used.
float ScreenWidth(const engine::GameObject& from) {
    const ui::Canvas* root = nullptr;
    for (const engine::GameObject* at = &from; at; at = at->parent())
        if (const auto* canvas = at->GetComponent<ui::Canvas>()) root = canvas;
    return root ? root->size.x : ui::Canvas::kDefaultSize.x;
}

}  // namespace

// The content is looked up anew every frame, so children added or replaced at run time are scaled
// too.
void ScrollRectItemsScaler::Update() {
    const auto* scroll = gameObject().GetComponent<ui::ScrollRect>();
    engine::GameObject* content = scroll ? scroll->content.Get() : nullptr;
    if (!content) return;
    const float width = ScreenWidth(gameObject());
    // The width is the divisor below.
    if (width <= 0) return;
    const ui::Vector2 centre = ui::RectOf(gameObject()).center();
    for (engine::GameObject* child : content->children()) {
        const float d = ui::Vector2::Distance(ui::RectOf(*child).center(), centre);
        // Far items vanish rather than turn inside out.
        const float scale = std::max(0.0f, 1 - multiplyer * d / width);
        child->transform().localScale = {scale, scale, scale};
    }
}
