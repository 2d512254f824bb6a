/** @file pinch_zoom_scroll_view.h Two-finger zoom of a scroll view's content. */
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/controls.h"

/// While two fingers are down the view does not scroll; their spreading sets the zoom, which the
/// content follows at `_zoomLerpSpeed` per second.
class PinchZoomScrollView : public engine::Component {
public:
    /// Desired-scale change per pixel of pinch.
    static constexpr float kPinchFactor = 0.005f;

    float _minZoom = 1;
    float _midZoom = 5;
    float _maxZoom = 10;
    float _zoomLerpSpeed = 10;
    float currentScale = 1;

    /// Adds to the desired scale, kept within the zoom limits.
    void PinchZoom(float delta);
    /// Sets the desired scale to a preset: 0 the least, 1 the middle, 2 the most zoom.
    void PinchZoom(int state);
    float ScaleDesired() const { return scaleDesired; }

protected:
    void Awake() override;
    void Update() override;

private:
    float scaleDesired = 1;
    engine::Handle<engine::ui::ScrollRect> scrollRect;
    engine::Handle<engine::GameObject> content;
    float lastDistance = -1;  // of the two fingers in the previous frame; -1 without two
};
