/** @file car_upgrade_cards_context.h The upgrade cards screen's view model. */
#pragma once

#include <memory>
#include <string>

#include "engine/asset.h"
#include "engine/ui/geometry.h"
#include "engine/ui/view_model.h"
#include "state/global_data.h"

// Holds what the upgrade screen displays as observable properties, each tied to this view model by
// a string key equal to its member name. The controller writes them when it shows a car, refreshes
// markers or changes mode. It also reads back `IsDebug` and `IsActiveMotor`, so these two steer
// behaviour as well as display. Marker flags and their counts are separate properties and have to
// be written together.
class CarUpgradeCardsContext : public engine::ui::ViewModel {
public:
    template <typename T>
    using Property = engine::ui::ObservableProperty<T>;

    // True below the star limit once the owned blueprints reach the need: 20 of 20 shows it, 19 of
    // 20 does not.
    Property<bool> ShowBlueprintsMarker{this, "ShowBlueprintsMarker"};
    // A ratio that is not clamped: 30 owned of 20 needed gives 1.5. At the star limit it is 1.
    Property<float> BlueprintProgress{this, "BlueprintProgress"};
    Property<std::string> BlueprintDescription{this, "BlueprintDescription"};
    // Doubles as the memory of the motor button, which negates this value and hands the result to
    // the lights and the idle sound.
    Property<bool> IsActiveMotor{this, "IsActiveMotor"};
    // The five stars carry finished colours, not flags, so a change of car has to write all of
    // them.
    Property<engine::ui::Color> CarStar1{this, "CarStar1"};
    Property<engine::ui::Color> CarStar2{this, "CarStar2"};
    Property<engine::ui::Color> CarStar3{this, "CarStar3"};
    Property<engine::ui::Color> CarStar4{this, "CarStar4"};
    Property<engine::ui::Color> CarStar5{this, "CarStar5"};
    Property<float> CarCogProgressAdd{this, "CarCogProgressAdd"};
    Property<float> CarCogProgress{this, "CarCogProgress"};
    Property<int> Cog{this, "Cog"};
    Property<int> CogMax{this, "CogMax"};
    Property<std::string> CogText{this, "CogText"};
    Property<engine::ui::Color> ColorCog{this, "ColorCog"};
    Property<std::shared_ptr<engine::Sprite>> CogColorImage{this, "CogColorImage"};
    Property<std::string> InventoryTitle{this, "InventoryTitle"};
    Property<std::string> SkillHint{this, "SkillHint"};
    Property<std::string> GearHint{this, "GearHint"};
    // Copied from the global flag at construction and again in `Initialize`; a later change of the
    // global does not arrive by itself.
    Property<bool> IsDebug{this, "IsDebug", GlobalData::IsDebug};
    Property<int> SelectedSlotLevel{this, "SelectedSlotLevel"};
    Property<bool> ShowSlotUpgrade1Button{this, "ShowSlotUpgrade1Button"};
    Property<bool> SlotCanUpgrade1{this, "SlotCanUpgrade1"};
    Property<bool> SlotCanUpgradeAll{this, "SlotCanUpgradeAll"};
    Property<std::string> BodyTypeText{this, "BodyTypeText"};
    Property<std::string> CarRarityText{this, "CarRarityText"};
    Property<engine::ui::Color> CarClassColor{this, "CarClassColor"};
    Property<std::shared_ptr<engine::Sprite>> CarClassIcon{this, "CarClassIcon"};
    Property<bool> IsShowInventoryInstallButton{this, "IsShowInventoryInstallButton"};
    Property<bool> IsShowInventoryUnintallButton{this, "IsShowInventoryUnintallButton"};
    Property<bool> IsShowSlotUpgradeButton{this, "IsShowSlotUpgradeButton"};
    Property<bool> IsShowBtnUpgradeCard{this, "IsShowBtnUpgradeCard"};
    Property<bool> IsShowCarListMarker{this, "IsShowCarListMarker"};
    Property<int> CarListMarkerCount{this, "CarListMarkerCount"};
    Property<bool> IsShowInventoryMarker{this, "IsShowInventoryMarker"};
    Property<int> InventoryMarkerCount{this, "InventoryMarkerCount"};
    Property<bool> IsShowMarketMarker{this, "IsShowMarketMarker"};
    // Either 0 or 1, because it stands for one crate being due.
    Property<int> MarketMarkerCount{this, "MarketMarkerCount"};
    Property<bool> IsCardReadyToUpgrade{this, "IsCardReadyToUpgrade"};
    Property<bool> NotEnoughtLvlToUpgrade{this, "NotEnoughtLvlToUpgrade"};
    Property<bool> NotEnoughtCardsToUpgrade{this, "NotEnoughtCardsToUpgrade"};
    Property<bool> NotEnoughMoneyToUpgrade{this, "NotEnoughMoneyToUpgrade"};
    /// For the terminal, which draws no classes' icons: the class's name.
    Property<std::string> CarClassText{this, "CarClassText"};
};
