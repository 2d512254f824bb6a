/** @file garage_screen_controller.h The garage: one car of the whole list in the menu scene and what can be done with it. */
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/career_records.h"
#include "core/event.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/finger_tap_gesture.h"
#include "garage/screens/garage_screen_context.h"
#include "garage/state/car_context_global.h"
#include "profile/car_data.h"
#include "profile/resource_item.h"
#include "ui/screen_controller.h"

class CarParamsInfoPanel;
class UCardComboPanel;
class CarInfoPanelController;
class CardBlueprintContainer;
class CarListPanel;
class ArenaRaceStartButtonController;

/// The screen of `Garage`, `GarageWithCarlist` (and, once the tour car list opens them,
/// `GarageArena` and `GarageTour`); its data is the model id to show.
class GarageScreenController : public ScreenController {
public:
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr const char* kShowSetting = "view";
    /// Taps that end within this many frames of an open dialog are the dialog's.

    engine::ui::Color colorTextDefault{1, 1, 1, 1}, colorProgressDefault{1, 1, 1, 1}, colorPositive{}, colorNegative{};
    engine::Handle<CarParamsInfoPanel> techPanel;
    engine::Handle<UCardComboPanel> comboPanel;
    engine::Handle<CarInfoPanelController> infoPanel;
    engine::Handle<CardBlueprintContainer> blueprint;
    /// The strip of car tiles; only the template of `GarageWithCarlist` has one.
    engine::Handle<CarListPanel> carList;
    std::string normalCamSettingName = "upgradefalse";
    engine::Handle<engine::ui::CanvasGroup> normalModePanel, showModePanel;

    bool isNormal = true;
    std::shared_ptr<GarageScreenContext> context;
    std::shared_ptr<DataModel::CarData> player;
    std::string carModel;
    int carIndex = 0;
    std::vector<std::shared_ptr<CarContextGlobal>> cars;
    std::string startActiveCarModel;
    DataModel::Constants::ResourceItem price;
    /// False when the price row's text does not read: the car cannot be bought.
    bool priceValid = false;
    /// The league garage's start button; none in the other garages.
    engine::Handle<ArenaRaceStartButtonController> startArenaBtn;
    /// Handed to the tour start button, once there is one.
    std::optional<TourConfig> tourConfig;

    void Initialize(const std::any& data) override;
    void UpdateActiveCarModel();
    void InitializeArena() {}
    void InitializeTour(const TourConfig& tour) { tourConfig = tour; }
    void UpdateSelectedCar(const std::string& model);

    void OnClickHealthService();
    void OnClickFuelService();
    void OnClickSwitchEnv();
    void OnClickReturn();
    void OnClickClose();
    void OnClickPrevCar();
    void OnClickNextCar();
    void OnClickStarsUpgrade();
    void OnClickCarUpgradeTour();
    void OnClickCarUpgrade();
    void OnClickCarStyling();
    void OnClickCarSelect();
    void OnClickShowMode();
    void OnClickNormalMode();
    void OnClickMotorSetter();
    void OnClickCarlist();
    /// Refused for a car the player owns.
    void OnClickBuyNewCar();
    /// Whether Buy can do anything: an unowned car with a price that reads.
    bool CanBuy() const;

    /// The tap gesture's handler: in normal mode a tap on the view alone enters show mode.
    void OnTap(const engine::ui::FingerTap& tap);

    /// The buy price's row by the blueprint's rarity.
    static std::string PriceKeyOfRarity(const std::string& rarity);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CreateCarList();
    void ShowAt(int index);
    void ApplyCarData();
    void UpdateCarListMarkers();
    engine::Routine DisplayRoutine();
    engine::Routine ToMapRoutine(bool closeDialogs);
    engine::Routine ClaimRoutine(std::string argument);
    engine::Routine UpgradeRoutine(ScreenType type);
    engine::Routine StylingRoutine();
    engine::Routine ShowModeRoutine();
    engine::Routine NormalModeRoutine();
    void SetNormalPanel(bool on);
    void SwitchCar(bool on);
    void OpenDialog(const std::string& name);
    void OnCarTechUpdated(Events::Event&);

    engine::ui::FingerTapGesture::Token tap_ = 0;
    /// The last frame a dialog was open: the press that closes one touches the view beneath it.
};
