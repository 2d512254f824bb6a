/** @file pinch_zoom_scroll_view.cpp Measuring the pinch and easing the content's scale. */
#include "ui/lists/pinch_zoom_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/time.h"

// Without a scroll view on this object the handle stays empty and Update does nothing.
void PinchZoomScrollView::Awake() {
    engine::Input::SetMultiTouchEnabled(true);
    if (auto* scroll = gameObject().GetComponent<engine::ui::ScrollRect>()) {
        scrollRect = scroll->GetHandle<engine::ui::ScrollRect>();
        content = scroll->content;
    }
}

// The inner maximum keeps the bounds ordered, as std::clamp requires: limits of 3 and 2 both
// become 3.
void PinchZoomScrollView::PinchZoom(float delta) {
    scaleDesired = std::clamp(scaleDesired + delta, _minZoom, std::max(_minZoom, _maxZoom));
}

// The argument type picks the overload: an int of 1 selects the middle preset, while 1.0f adds 1
// to the desired scale. Numbers below 0 count as 0, and those above 2 as 2.
void PinchZoomScrollView::PinchZoom(int state) {
    const float level = state <= 0 ? _minZoom : state == 1 ? _midZoom : _maxZoom;
    scaleDesired = std::clamp(level, _minZoom, std::max(_minZoom, _maxZoom));
}

void PinchZoomScrollView::Update() {
    engine::ui::ScrollRect* scroll = scrollRect.Get();
    if (!scroll) return;
    const int touches = engine::Input::TouchCount();
    // Written every frame, so values set elsewhere on these two flags do not last.
    scroll->vertical = scroll->horizontal = touches != 2;
    if (touches == 2) {
        const engine::Touch a = engine::Input::GetTouch(0);
        const engine::Touch b = engine::Input::GetTouch(1);
        const float distance = std::hypot(a.x - b.x, a.y - b.y);
        // The first frame of a pinch has no earlier distance and changes nothing. Afterwards,
        // spreading from 100 to 140 pixels adds 40 x 0.005 = 0.2.
        const float change = lastDistance < 0 ? 0 : distance - lastDistance;
        lastDistance = distance;
        if (change != 0) PinchZoom(change * kPinchFactor);
    } else {
        lastDistance = -1;
    }
    const float step = engine::Time::DeltaTime() * _zoomLerpSpeed;
    // The bound by the desired scale prevents overshoot and oscillation around the target.
    currentScale = currentScale < scaleDesired ? std::min(scaleDesired, currentScale + step)
                                               : std::max(scaleDesired, currentScale - step);
    if (engine::GameObject* target = content.Get())
        target->transform().localScale = {currentScale, currentScale, currentScale};
}
