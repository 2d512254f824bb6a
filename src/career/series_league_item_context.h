/** @file series_league_item_context.h One tier of the racing tour as the tour info panel lists it. */
#pragma once

#include <optional>
#include <string>

#include "config/car_records.h"
#include "config/resource_records.h"
#include "engine/handle.h"
#include "engine/ui/view_model.h"

class TourInfoPanelController;

// The constructor fills only what follows from the tier: index, minimum rating and the two prizes.
// The player's state, meaning the current rating, selection, claim and progress, stays at its
// defaults until the owner of the item sets it.
class SeriesLeagueItemContext : public engine::ui::ViewModel {
public:
    // Each property is given its own name as text, by which it can be found for binding. Renaming
    // a member without its string, or the string without its bindings, breaks that link.
    engine::ui::ObservableProperty<int> Index{this, "Index"};
    engine::ui::ObservableProperty<std::string> Rating{this, "Rating"};
    engine::ui::ObservableProperty<std::string> RatingCurrent{this, "RatingCurrent"};
    engine::ui::ObservableProperty<std::string> PrizeBackground{this, "PrizeBackground"};
    engine::ui::ObservableProperty<std::string> PrizeIcon{this, "PrizeIcon"};
    engine::ui::ObservableProperty<std::string> PrizeAmount{this, "PrizeAmount"};
    engine::ui::ObservableProperty<std::string> PrizeBackgroundVip{this, "PrizeBackgroundVip"};
    engine::ui::ObservableProperty<std::string> PrizeIconVip{this, "PrizeIconVip"};
    engine::ui::ObservableProperty<std::string> PrizeAmountVip{this, "PrizeAmountVip"};
    engine::ui::ObservableProperty<bool> IsSelected{this, "IsSelected"};
    engine::ui::ObservableProperty<bool> IsClaimed{this, "IsClaimed"};
    engine::ui::ObservableProperty<float> IsClaimedAlpha{this, "IsClaimedAlpha"};
    engine::ui::ObservableProperty<bool> CanClaim{this, "CanClaim"};
    engine::ui::ObservableProperty<float> CurrentProgressTemp{this, "CurrentProgressTemp"};
    engine::ui::ObservableProperty<float> CurrentProgress{this, "CurrentProgress"};
    engine::ui::ObservableProperty<bool> IsShowBlueprintsProgress{this, "IsShowBlueprintsProgress"};
    engine::ui::ObservableProperty<float> BlueprintsProgress{this, "BlueprintsProgress"};
    engine::ui::ObservableProperty<std::string> BlueprintsProgressText{this, "BlueprintsProgressText"};

    // A copy of the tier, so the item stays valid if the record it was built from goes away.
    CarRacingRewardsConfig Source;
    engine::Handle<TourInfoPanelController> controller;
    // Empty when the prize string is empty or its resource has no configuration, so test both
    // optionals before use.
    std::optional<ResourceConfig> prizeConfig;
    std::optional<ResourceConfig> prizeConfigVip;

    /// Shows the tier's index, minimum, car prize and VIP prize.
    SeriesLeagueItemContext(const CarRacingRewardsConfig& tier, const std::string& carPrize);
    // Needed before a claim can work: while the handle is empty, `OnClaimClick` does nothing.
    void Initialize(engine::Handle<TourInfoPanelController> panel) { controller = panel; }
    void OnClaimClick();
    void OnItemInfoClick() {}
    void OnItemVipInfoClick() {}
};
