/** @file brake_minigame_screen_context.h What the brake race screen shows. */
#pragma once

#include <string>

#include "engine/ui/view_model.h"

class BrakeMinigameScreenContext : public engine::ui::ViewModel {
public:
    /// From the green light to the finish.
    engine::ui::ObservableProperty<bool> IsRaceUiVisible{this, "IsRaceUiVisible", false};
    /// From the start of the post-race sequence on.
    engine::ui::ObservableProperty<bool> IsVisibleGrayBackground{this, "IsVisibleGrayBackground", false};
    /// The time left, "{0:00}:{1:00}:{2:00}" (minutes, seconds, hundredths).
    engine::ui::ObservableProperty<std::string> TimerText{this, "TimerText", std::string("00:00:00")};
    /// Where the finish zone is: ahead by some metres, under the car, or behind it.
    engine::ui::ObservableProperty<std::string> ZoneText{this, "ZoneText", std::string()};
};
