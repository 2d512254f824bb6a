/** @file series_league_item_context.cpp A tier item's prizes and its claim button. */
#include "career/series_league_item_context.h"

#include "career/racing_tour_rules.h"
#include "career/tour_info_panel_controller.h"
#include "config/configurations_utils.h"

namespace {

// The record is copied into the optional, so the item does not depend on the configuration's
// lifetime. An empty prize string and an unknown resource both give `nullopt`.
std::optional<ResourceConfig> ConfigOf(const std::string& prize) {
    if (prize.empty()) return std::nullopt;
    const ResourceConfig* config = ConfigurationsExtensions::GetConfiguration(ConfigurationsUtils::ParseResource(prize));
    return config ? std::optional<ResourceConfig>(*config) : std::nullopt;
}

}  // namespace

// The car prize is passed separately, while the VIP prize is read from the tier. A prize that
// `ShowPrize` cannot show leaves its three properties at their defaults and its config empty; the
// other prize is unaffected.
SeriesLeagueItemContext::SeriesLeagueItemContext(const CarRacingRewardsConfig& tier, const std::string& carPrize) : Source(tier) {
    Index = tier.index;
    Rating = std::to_string(tier.racingPointsMin);
    if (const auto shown = RacingTour::ShowPrize(carPrize)) {
        PrizeBackground = shown->background;
        PrizeIcon = shown->image;
        PrizeAmount = shown->amount;
        prizeConfig = ConfigOf(carPrize);
    }
    if (const auto shown = RacingTour::ShowPrize(tier.prizeVip)) {
        PrizeBackgroundVip = shown->background;
        PrizeIconVip = shown->image;
        PrizeAmountVip = shown->amount;
        prizeConfigVip = ConfigOf(tier.prizeVip);
    }
    IsShowBlueprintsProgress = false;
}

void SeriesLeagueItemContext::OnClaimClick() {
    // The item changes nothing itself: the panel decides the claim.
    if (auto* panel = controller.Get()) panel->ClaimSeriesPrizeHandler(*this);
}
