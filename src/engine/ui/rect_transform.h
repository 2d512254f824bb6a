/** @file rect_transform.h Placement of a control inside its parent's rectangle. */
#pragma once

#include "engine/component.h"
#include "engine/ui/geometry.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

/// Anchors are fractions of the parent's rectangle, offsets pixels added to the anchored corners.
/// The defaults stretch the control over its whole parent.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0, 0};
    Vector2 anchorMax{1, 1};
    Vector2 offsetMin{0, 0};
    Vector2 offsetMax{0, 0};

    /// The control's rectangle in canvas pixels.
    Rect WorldRect() const;
};

/// The rectangle of any object: a canvas spans its own size, an object without a rect transform
/// spans its parent's rectangle, an object outside every canvas spans the default canvas size.
Rect RectOf(const GameObject& object);

}  // namespace engine::ui
