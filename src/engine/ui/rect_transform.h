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
    /// The point of the control that its anchored position places, as a fraction of its own
    /// rectangle. Changing it keeps the rectangle where it is.
    Vector2 pivot{0.5f, 0.5f};

    /// The control's rectangle in canvas pixels.
    Rect WorldRect() const;
    /// The pivot's place relative to the anchors' reference point (the anchors taken at the pivot).
    Vector2 anchoredPosition() const { return offsetMin + Vector2::Scale(sizeDelta(), pivot); }
    /// Moves the rectangle, keeping its size.
    void SetAnchoredPosition(Vector2 position);
    /// How much larger the rectangle is than the anchors' span.
    Vector2 sizeDelta() const { return offsetMax - offsetMin; }
    /// Resizes around the pivot, keeping the anchored position.
    void SetSizeDelta(Vector2 size);
    /// Width and height of the rectangle.
    Vector2 size() const;
    /// Where the pivot lies, in canvas pixels.
    Vector2 PivotPoint() const;
    /// Moves the rectangle, keeping its size, so that the pivot lies at a point in canvas pixels.
    void SetPivotPoint(Vector2 canvasPoint);
};

/// The rectangle of any object: a canvas spans its own size, an object without a rect transform
/// spans its parent's rectangle, an object outside every canvas spans the default canvas size.
Rect RectOf(const GameObject& object);

/// Lists lay themselves out by their items' own heights, with no layout pass: the height of a
/// rect's size (0 without one), setting it with the width kept, and what the active children's
/// rect heights add up to (an object being destroyed counts nothing).
float HeightOf(const RectTransform* rect);
void SetHeight(RectTransform* rect, float height);
float ChildrenHeight(const RectTransform* parent);

}  // namespace engine::ui
