/** @file marker_background_animated_controller.h A light flare that sweeps across a marker's background. */
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

/// The first sweep starts when the marker is shown; each later one after `pause` seconds.
class MarkerBackgroundAnimatedController : public engine::Component {
public:
    engine::Handle<engine::GameObject> parent;
    engine::Handle<engine::GameObject> flare;
    /// Shown when the first sweep starts, and left shown.
    engine::Handle<engine::GameObject> highlighter;
    float speed = 150;
    float pause = 1.5f;

    /// The flare back at its start, the pause armed.
    void OnDefaultPosition();

protected:
    void OnEnable() override;
    void Update() override;

private:
    float markerWidth = 0;
    float flareWidth = 0;
    float timer = 0;
    bool needHighlighter = false;
};
