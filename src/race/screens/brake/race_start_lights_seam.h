/** @file race_start_lights_seam.h The start lights widget the brake start dialog counts down with. */
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {
class Text;
}

/// SEAM: RaceStartLightsController (the lights widget of the start-lights minigames). The
/// countdown's timing is the widget's: light k turns red `startDelay` + `delay` × k after
/// `StartCountdown`, all turn green `endDelay` after the last red one, and `allGreenEvent` is
/// called once in that frame. The lights are one label ("( ) ( ) ( ) ( )", red "(R)", green
/// "(G)"); no sound, no fades.
class RaceStartLightsStandIn : public engine::Component {
public:
    static constexpr int kLights = 4;

    engine::Handle<engine::ui::Text> lightsText;
    float elapsedTime = 0;
    float delay = 0.5f;
    float startDelay = 0.5f;
    float endDelay = 0;
    int currentLightIndex = 0;
    bool isCountdown = false;
    engine::ui::UiEvent<> allGreenEvent;

    void StartCountdown();
    /// One frame of the countdown (the frame's work, callable by a test).
    void Step(float seconds);

protected:
    void Awake() override;
    void Update() override;

private:
    void Show();
};
