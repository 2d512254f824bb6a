/** @file race_drag_controller.h The drag race HUD "RaceDrag": manual gears, shift sectors, one nitro. */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/utils/value_bounds.h"
#include "engine/ui/view_model.h"
#include "race/screens/race_hud_panel.h"

class CarControl;

namespace engine::ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine::ui

class RaceDragContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<bool> IsDragUiVisisble{this, "IsDragUiVisisble"};
    engine::ui::ObservableProperty<bool> IsChampionshipUI{this, "IsChampionshipUI"};
    engine::ui::ObservableProperty<bool> TransmissionUpButton{this, "TransmissionUpButton"};
    engine::ui::ObservableProperty<bool> TransmissionDownButton{this, "TransmissionDownButton"};
    engine::ui::ObservableProperty<int> GearIndex{this, "GearIndex"};
    engine::ui::ObservableProperty<int> Speed{this, "Speed"};
    engine::ui::ObservableProperty<std::string> WinStatus{this, "WinStatus"};
    engine::ui::ObservableProperty<bool> Lane1Visible{this, "Lane1Visible"};
    engine::ui::ObservableProperty<bool> Lane4Visible{this, "Lane4Visible"};
    engine::ui::ObservableProperty<float> ProgressL1{this, "ProgressL1"};
    engine::ui::ObservableProperty<float> ProgressL2{this, "ProgressL2"};
    engine::ui::ObservableProperty<float> ProgressL3{this, "ProgressL3"};
    engine::ui::ObservableProperty<float> ProgressL4{this, "ProgressL4"};
    engine::ui::ObservableProperty<int> TrackProgress{this, "TrackProgress"};
    engine::ui::ObservableProperty<int> PlayerPlace{this, "PlayerPlace"};
    engine::ui::ObservableProperty<std::string> PlayerDiff{this, "PlayerDiff"};
    engine::ui::ObservableProperty<bool> IsGoodDiff{this, "IsGoodDiff"};
    engine::ui::ObservableProperty<bool> IsBadDiff{this, "IsBadDiff"};
    engine::ui::ObservableProperty<std::string> ChampionshipTime{this, "ChampionshipTime"};
};

/// Drag races are shifted by hand: the dial shows the green, yellow and red shift sectors of the
/// gear; nitro fires once a race. Its content fades in at the green light.
class RaceDragController : public RaceHudPanel {
public:
    using Sectors = std::vector<ValueBounds<float>>;
    /// Its own buttons are the driver's controls.
    RaceDragController() { loadsInputButtons = false; }
    static const Sectors kGreen, kYellow, kRed;

    engine::Handle<engine::ui::Image> tachometerGreen, tachometerYellow, tachometerRed;
    engine::Handle<engine::ui::CanvasGroup> contentGroup;
    engine::Handle<engine::ui::Button> nitroButton;
    /// Names the sector the needle is in, for a screen that draws no dial.
    engine::Handle<engine::ui::Text> sectorText;
    Sectors rpmGreenAngles = kGreen, rpmYellowAngles = kYellow, rpmRedAngles = kRed;
    std::shared_ptr<RaceDragContext> context;

    void OnChangeTransmissionPlusClick();
    void OnChangeTransmissionMinusClick();
    void OnActivateNitro();
    /// The sector an angle lies in for the gear: "green", "yellow", "red" or empty.
    std::string SectorAt(int gearIndex, float angle) const;

protected:
    void SetUp() override;
    void Update() override;
    void SetVisible(bool visible) override;
    bool ShowsOnLightsGo() const override { return true; }
    bool ShowsOnUiShow() const override { return false; }
    void OnLightsGo() override;

private:
    engine::Routine Fade();
    engine::Routine NitroBurn();
    engine::RoutineId fade_{};
    std::array<engine::Handle<CarControl>, 4> lanes_;
};
