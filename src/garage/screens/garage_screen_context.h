/** @file garage_screen_context.h The garage screen's view model. */
#pragma once

#include <memory>
#include <string>

#include "engine/asset.h"
#include "engine/ui/geometry.h"
#include "engine/ui/view_model.h"

// Carries the values the garage screen shows, as observable properties that each register with
// this view model under a string name for binding. GarageScreenController fills them, mostly in
// one pass per displayed car. Two also feed its logic: IsClaimedCar decides whether the car can be
// bought, and IsActiveMotor is the state that the motor button flips.
class GarageScreenContext : public engine::ui::ViewModel {
public:
    template <typename T>
    using Property = engine::ui::ObservableProperty<T>;

    Property<bool> IsDebug{this, "IsDebug"};
    Property<bool> IsClaimedCar{this, "IsClaimedCar"};
    Property<bool> IsLocked{this, "IsLocked"};
    Property<std::string> CupsToUnlock{this, "CupsToUnlock"};
    Property<bool> IsActiveMotor{this, "IsActiveMotor"};
    Property<bool> ShowBlueprintsMarker{this, "ShowBlueprintsMarker"};
    // Owned blueprints divided by needed ones, not capped: 60 owned of 40 needed gives 1.5. A need
    // of 0 gives 0.
    Property<float> BlueprintProgress{this, "BlueprintProgress"};
    Property<std::string> BlueprintDescription{this, "BlueprintDescription"};
    Property<bool> IsShowUpgradeMarker{this, "IsShowUpgradeMarker"};
    Property<bool> IsPartGoldMarker{this, "IsPartGoldMarker"};
    Property<int> UpgradeMarkerCount{this, "UpgradeMarkerCount"};
    // Kept within 0 to 1, unlike BlueprintProgress; the text beside it is the same value as a
    // rounded percentage.
    Property<float> UpgradeProgress{this, "UpgradeProgress"};
    Property<std::string> UpgradeProgressText{this, "UpgradeProgressText"};
    Property<bool> CanClaim{this, "CanClaim"};
    Property<std::string> BlueprintInfoText{this, "BlueprintInfoText"};
    Property<bool> IsShowCarListMarker{this, "IsShowCarListMarker"};
    Property<int> CarListMarkerCount{this, "CarListMarkerCount"};
    Property<std::string> BodyTypeText{this, "BodyTypeText"};
    Property<std::string> CarRarityText{this, "CarRarityText"};
    Property<engine::ui::Color> ColorTitle{this, "ColorTitle"};
    Property<std::string> PriceAmountText{this, "PriceAmountText"};
    Property<std::shared_ptr<engine::Sprite>> PriceImage{this, "PriceImage"};
    /// An unowned car with a price that reads: Buy can be pressed.
    Property<bool> IsBuyable{this, "IsBuyable"};
    /// For the terminal, which draws no icons: the price with its currency's name.
    Property<std::string> PriceText{this, "PriceText"};
};
