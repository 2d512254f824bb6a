/** @file car_selection_donuts_controller.h The donuts car selection: the player's cars that may spin donuts, best first. */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/asset.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/geometry.h"
#include "engine/ui/ui_event.h"
#include "engine/ui/view_model.h"
#include "garage/screens/car_filter.h"
#include "garage/screens/donuts_data.h"
#include "garage/screens/target_ui_car_bonus_controller.h"
#include "ui/screen_controller.h"

namespace DataModel {
struct CarData;
}
class CarSelectionDonutsController;

/// One tile: the car's picture, rating with its tier's icon and colours, and its class icon.
class CarSelectionDonutsItem : public engine::ui::ViewModel {
public:
    explicit CarSelectionDonutsItem(std::shared_ptr<DataModel::CarData> car);
    /// `noImage`: the picture is left out.
    CarSelectionDonutsItem(std::shared_ptr<DataModel::CarData> car, bool noImage);

    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> ClassIcon{this, "ClassIcon"};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> ClassModelIcon{this, "ClassModelIcon"};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Texture2D>> Image{this, "Image"};
    engine::ui::ObservableProperty<int> Cog{this, "Cog", 0};
    engine::ui::ObservableProperty<engine::ui::Color> StageColor{this, "StageColor"}, StageColor2{this, "StageColor2"};
    /// Nothing fills it; a marker is placed only for a non-empty one.
    engine::ui::ObservableProperty<std::string> MultiBonus{this, "MultiBonus"};
    engine::ui::ObservableProperty<bool> IsShowMultiBonus{this, "IsShowMultiBonus", false};
    engine::ui::ObservableProperty<engine::ui::Color> ColorEnergy1{this, "ColorEnergy1"}, ColorEnergy2{this, "ColorEnergy2"},
        ColorEnergy3{this, "ColorEnergy3"}, ColorEnergy4{this, "ColorEnergy4"}, ColorEnergy5{this, "ColorEnergy5"},
        ColorEnergy6{this, "ColorEnergy6"}, ColorEnergy7{this, "ColorEnergy7"}, ColorEnergy8{this, "ColorEnergy8"},
        ColorEnergy9{this, "ColorEnergy9"}, ColorEnergy10{this, "ColorEnergy10"};
    engine::ui::UiEvent<CarSelectionDonutsItem&> CarSelected;
    std::shared_ptr<DataModel::CarData> Source;

    void OnClick() { CarSelected.Invoke(*this); }
    void UpdateProperties(bool noImage);
};

class CarSelectionDonutsContext : public engine::ui::ViewModel {
public:
    std::vector<std::shared_ptr<CarSelectionDonutsItem>> Items;
    /// Never filled.
    std::vector<std::shared_ptr<engine::ui::ViewModel>> Filters;
    engine::Handle<CarSelectionDonutsController> controller;
    engine::ui::Command Return{this, "Return"};
    engine::ui::Command ToMap{this, "ToMap"};
    /// `Items` was emptied, or gained its last entry.
    engine::ui::UiEvent<> ItemsCleared;
    engine::ui::UiEvent<const std::shared_ptr<CarSelectionDonutsItem>&> ItemAdded;

    void Initialize(CarSelectionDonutsController& screen);
};

/// Built once at its first set-up, the tiles are shown one a frame at every showing. A tile
/// leaves behind the black overlay, saving, and then starts the donuts game with that car made
/// the active one; Return leaves with nothing changed, Map opens the hub.
class CarSelectionDonutsController : public ScreenController {
public:
    static constexpr const char* kTemplatePath = "Ui/Screens/CarSelectionDonuts";

    engine::Handle<TargetUICarBonusController> targetsController;
    std::shared_ptr<CarSelectionDonutsContext> context;
    std::vector<std::shared_ptr<CarSelectionDonutsItem>> items;
    CarFilter filter;
    std::shared_ptr<CarSelectionDonutsItem> selected;

    void Initialize(const std::any& data) override;
    void ReturnHandler();
    void ToMapHandler();
    void OnCarSelected(CarSelectionDonutsItem& item);
    /// The hub's opener: the default overlay, then this screen (as the type `Donuts`) above the hub.
    static engine::Routine Open();
    /// The filter's start: the car made active, then the donuts game with the race.
    static void StartDonuts(std::shared_ptr<DataModel::CarData> car, const DonutsData& data);

    /// The race side's filter of the cars that may spin donuts and its start of the donuts
    /// game, set by the race at start.
    static inline std::function<CarFilter(std::function<void(std::shared_ptr<DataModel::CarData>, const DonutsData&)>)>
        GenerateFilterDonuts;
    static inline std::function<engine::Routine(DonutsData data)> StartDonutsGame;

protected:
    void OnEnable() override;

private:
    engine::Routine ShowRoutine();
    void MarkerStep(const std::shared_ptr<CarSelectionDonutsItem>& item);
    void Leave();
    static engine::Routine LeaveRoutine(engine::Handle<CarSelectionDonutsController> screen, CarFilter filter,
                                        std::string model);
    static engine::Routine MapRoutine();

    bool leaving_ = false;
};
