/** @file race_regular_controller.h The regular race HUD "RaceRegular" and its view model. */
#pragma once

#include <string>

#include "engine/ui/view_model.h"
#include "race/screens/race_hud_panel.h"

// Declares the regular race HUD in two halves: a view model of named observable properties, and
// the panel controller that fills it. Goal flags and the caption are written once at set-up, while
// progress, place, gap and status follow the race frame by frame. The controller reaches the view
// model through a shared pointer taken from the panel's data context.
class RaceRegularContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<bool> IsUiVisisble{this, "IsUiVisisble"};
    engine::ui::ObservableProperty<bool> IsChampionshipUI{this, "IsChampionshipUI"};
    engine::ui::ObservableProperty<bool> IsTimelimit{this, "IsTimelimit"};
    engine::ui::ObservableProperty<bool> IsDriftPoints{this, "IsDriftPoints"};
    engine::ui::ObservableProperty<bool> IsSlalom{this, "IsSlalom"};
    engine::ui::ObservableProperty<bool> IsHarvest{this, "IsHarvest"};
    engine::ui::ObservableProperty<bool> IsCheckpoints{this, "IsCheckpoints"};
    engine::ui::ObservableProperty<bool> IsDamage{this, "IsDamage"};
    engine::ui::ObservableProperty<bool> IsKillBots{this, "IsKillBots"};
    engine::ui::ObservableProperty<bool> IsParrot{this, "IsParrot"};
    engine::ui::ObservableProperty<bool> IsPlace{this, "IsPlace"};
    engine::ui::ObservableProperty<bool> IsTutorial{this, "IsTutorial"};
    engine::ui::ObservableProperty<std::string> WinName{this, "WinName"};
    // Empty in a FinishFirst race, where place and gap tell the standing instead.
    engine::ui::ObservableProperty<std::string> WinStatus{this, "WinStatus"};
    engine::ui::ObservableProperty<int> TrackProgress{this, "TrackProgress"};
    engine::ui::ObservableProperty<int> PlayerPlace{this, "PlayerPlace"};
    // Written only in a FinishFirst race with at least two cars; otherwise it keeps its last
    // value.
    engine::ui::ObservableProperty<std::string> PlayerDiff{this, "PlayerDiff"};
    engine::ui::ObservableProperty<bool> IsGoodDiff{this, "IsGoodDiff"};
    engine::ui::ObservableProperty<bool> IsBadDiff{this, "IsBadDiff"};
};

/// Progress, place and gap to the leading bot, goal caption and status, the nitro bar with its
/// super state, the championship race time, and counter messages while nitro burns.
class RaceRegularController : public RaceHudPanel {
public:
    RaceNitroBar nitroBar;
    engine::Handle<engine::ui::Text> ChampionshipTimeField;
    // Null until SetUp finds a matching view model, so code outside SetUp must check it too.
    std::shared_ptr<RaceRegularContext> context;

    void SetChampionshipTime(const std::string& text);
    std::string ChampionshipTime() const;

protected:
    void SetUp() override;
    void Update() override;
    void OnDestroy() override;
    void SetVisible(bool visible) override;

private:
    void OnNitroActive(Events::Event& e);
    RaceCounterMessages::State driftNitroMessageState_;
    // Not owned. Null until SetUp has added the nitro listener, and possibly dangling once the
    // race has dropped its cars, so look it up in the race's list before using it.
    Car* car_ = nullptr;
};
