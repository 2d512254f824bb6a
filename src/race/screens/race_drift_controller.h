/** @file race_drift_controller.h The drift race HUD "RaceDrift": the drift goal's counter and progress. */
#pragma once

#include <string>

#include "engine/ui/view_model.h"
#include "race/screens/race_hud_panel.h"

class RaceDriftContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<bool> IsUiVisisble{this, "IsUiVisisble", false};
    engine::ui::ObservableProperty<int> Speed{this, "Speed", 0};
    engine::ui::ObservableProperty<std::string> RaceGoalText{this, "RaceGoalText"};
    engine::ui::ObservableProperty<bool> ShowPlayerPoints{this, "ShowPlayerPoints", true};
    engine::ui::ObservableProperty<int> PlayerPoints{this, "PlayerPoints", 0};
    engine::ui::ObservableProperty<int> PlayerPointsRequired{this, "PlayerPointsRequired", 0};
    engine::ui::ObservableProperty<float> ProgressPlayerPoints{this, "ProgressPlayerPoints", 0.0f};
    engine::ui::ObservableProperty<float> ProgressPlayer{this, "ProgressPlayer", 0.0f};
    engine::ui::ObservableProperty<int> TrackProgress{this, "TrackProgress", 0};
};

/// The car's drift counters are the driving model's; until it keeps them they read 0.
class RaceDriftController : public RaceHudPanel {
public:
    std::shared_ptr<RaceDriftContext> context;
    float oldProgress = 0;

protected:
    void SetUp() override;
    void Update() override;
    void SetVisible(bool visible) override;
};
