/** @file rect_transform.cpp Rectangles of controls from their anchors and offsets. */
#include "engine/ui/rect_transform.h"

#include "engine/game_object.h"
#include "engine/ui/canvas.h"

namespace engine::ui {
namespace {

Rect ParentRect(const GameObject& object) {
    const GameObject* parent = object.parent();
    return parent ? RectOf(*parent) : Rect{0, 0, Canvas::kDefaultSize.x, Canvas::kDefaultSize.y};
}

}  // namespace

Rect RectTransform::WorldRect() const {
    const Rect parent = ParentRect(gameObject());
    return {parent.xMin + anchorMin.x * parent.width() + offsetMin.x,
            parent.yMin + anchorMin.y * parent.height() + offsetMin.y,
            parent.xMin + anchorMax.x * parent.width() + offsetMax.x,
            parent.yMin + anchorMax.y * parent.height() + offsetMax.y};
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    const Vector2 delta = position - anchoredPosition();
    offsetMin = offsetMin + delta;
    offsetMax = offsetMax + delta;
}

void RectTransform::SetSizeDelta(Vector2 size) {
    const Vector2 position = anchoredPosition();
    offsetMin = position - Vector2::Scale(size, pivot);
    offsetMax = position + Vector2::Scale(size, Vector2{1 - pivot.x, 1 - pivot.y});
}

Vector2 RectTransform::size() const {
    const Rect rect = WorldRect();
    return {rect.width(), rect.height()};
}

Vector2 RectTransform::PivotPoint() const {
    const Rect rect = WorldRect();
    return {rect.xMin + pivot.x * rect.width(), rect.yMin + pivot.y * rect.height()};
}

void RectTransform::SetPivotPoint(Vector2 canvasPoint) {
    const Vector2 delta = canvasPoint - PivotPoint();
    offsetMin = offsetMin + delta;
    offsetMax = offsetMax + delta;
}

Rect RectOf(const GameObject& object) {
    if (const auto* canvas = object.GetComponent<Canvas>())
        return {0, 0, canvas->size.x, canvas->size.y};
    if (const auto* rect = object.GetComponent<RectTransform>()) return rect->WorldRect();
    return ParentRect(object);
}

float HeightOf(const RectTransform* rect) { return rect ? rect->sizeDelta().y : 0.0f; }

void SetHeight(RectTransform* rect, float height) {
    if (rect) rect->SetSizeDelta({rect->sizeDelta().x, height});
}

float ChildrenHeight(const RectTransform* parent) {
    float sum = 0;
    if (!parent) return sum;
    for (GameObject* child : parent->gameObject().children())
        if (child->activeSelf() && !child->IsPendingDestroy()) sum += HeightOf(child->GetComponent<RectTransform>());
    return sum;
}

}  // namespace engine::ui
