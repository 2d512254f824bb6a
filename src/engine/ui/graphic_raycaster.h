/** @file graphic_raycaster.h Which controls lie under a point of the canvas, topmost first. */
#pragma once

#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/ui/geometry.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Graphic;

/// Placed on a canvas object. A touch over a hit belongs to the UI, not to the scene behind it.
class GraphicRaycaster : public Component {
public:
    /// Raycast targets under the point, topmost first: active, enabled, not in a group that lets
    /// raycasts through.
    std::vector<Graphic*> Raycast(Vector2 point) const;
    bool IsPointerOverControl(Vector2 point) const { return !Raycast(point).empty(); }
};

/// Visits the active objects of a branch in drawing order: parents before children, children in
/// order, so what is visited later lies above.
void ForEachInDrawOrder(GameObject& root, const std::function<void(GameObject&)>& visit);

/// Whether the graphic catches raycasts: active, enabled, a raycast target, not let through.
bool BlocksRaycasts(const Graphic& graphic);

}  // namespace engine::ui
