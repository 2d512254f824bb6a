/** @file race_time_trial_controller.h The time-trial HUD "RaceTimeTrial": race time, time left or the rival. */
#pragma once

#include <string>

#include "engine/ui/view_model.h"
#include "race/screens/race_hud_panel.h"

/* Declares the time-trial HUD's bindable values and the panel that writes them. SetUp settles
   whether there is a rival, and Update then fills either the place and gap values or the time
   limit text, never both. */
class CarControl;

class RaceTimeTrialContext : public engine::ui::ViewModel {
public:
    /* Written by SetVisible and read back by Update, which skips progress, place, gap and time
       left while it is false. */
    engine::ui::ObservableProperty<bool> IsUiVisisble{this, "IsUiVisisble"};
    engine::ui::ObservableProperty<std::string> WinStatus{this, "WinStatus"};
    engine::ui::ObservableProperty<std::string> TimeLimitText{this, "TimeLimitText"};
    engine::ui::ObservableProperty<bool> IsWithRival{this, "IsWithRival"};
    engine::ui::ObservableProperty<int> TrackProgress{this, "TrackProgress"};
    engine::ui::ObservableProperty<int> PlayerPlace{this, "PlayerPlace"};
    engine::ui::ObservableProperty<std::string> PlayerDiff{this, "PlayerDiff"};
    engine::ui::ObservableProperty<bool> IsGoodDiff{this, "IsGoodDiff"};
    engine::ui::ObservableProperty<bool> IsBadDiff{this, "IsBadDiff"};
};

class RaceTimeTrialController : public RaceHudPanel {
public:
    RaceNitroBar nitroBar;
    std::shared_ptr<RaceTimeTrialContext> context;
    /* Stays unset without bots or when the first bot has no control; PlayerDiff is then not
       written. */
    engine::Handle<CarControl> rival;

protected:
    void SetUp() override;
    void Update() override;
    void OnDestroy() override;
    void SetVisible(bool visible) override;
    bool ShowsOnLightsGo() const override { return true; }

private:
    void OnNitroActive(Events::Event& e);
    /* Passed by reference to each message step, so it carries over between frames. */
    RaceCounterMessages::State driftNitroMessageState_;
    Car* car_ = nullptr;
};
