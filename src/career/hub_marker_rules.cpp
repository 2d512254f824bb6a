/** @file hub_marker_rules.cpp The hub's counts that read only the profile. */
#include "career/hub_marker_rules.h"

#include <algorithm>
#include <cmath>

#include "config/configurations.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/application_manager.h"
#include "state/global_data.h"

namespace {

int Resource(std::string_view id) {
    const auto& user = GlobalData::UserProfile;
    return user ? UserProfileExtensions::GetResource(*user, id) : 0;
}

}  // namespace

namespace HubMarkerRules {

int InventoryMarkerCount() {
    const auto* p = GlobalData::Profile();
    const auto& config = GlobalData::Configurations;
    if (!p || !config) return 0;
    int count = 0;
    for (const auto& card : p->CarUpgradeCards) {
        const CarUpgradeCardsConfig* record = nullptr;
        for (const auto& row : config->CarUpgradeCards)
            if (row.id == card.Id.value_or("")) record = &row;
        if (!record) continue;
        const auto steps = static_cast<int>(record->cardsPerLevel.size());
        // A saved level of 0 or below reads as the first, as the upgrade cards screen does.
        const int level = std::max(1, card.Level);
        // Entry `level - 1` holds the cards needed to leave `level`. With five entries, level 4
        // reads entry 3 and level 5 is skipped as the last. An empty list is skipped too, since
        // `level` is at least 1, so the index stays in range.
        if (level >= steps) continue;
        if (Resource(card.Id.value_or("")) >= record->cardsPerLevel[static_cast<std::size_t>(level - 1)]) ++count;
    }
    return count;
}

std::string PercentText(float fraction) {
    // `nearbyint` follows the current rounding mode, by default halves to even; `std::round` would
    // turn 12.5 into 13.
    return std::to_string(static_cast<int>(std::nearbyint(fraction * 100.0f))) + "%";
}

int MarketMarkerCount(bool& shine) {
    const auto* p = GlobalData::Profile();
    // Set before the early return, so the caller gets a defined value without a profile as well.
    shine = false;
    if (!p) return 0;
    int count = 0;
    for (const auto& item : p->LeagueMarket.Items)
        if (!item.IsSold && item.PriceFinal() == 0) ++count;
    // The market's own flag sets the start value; the offers below can only turn `shine` on, never
    // off.
    shine = !p->LeagueMarket.IsUpdatedChecked;
    const DateTime now = GameDateTime::UtcNow();
    for (const auto& offer : p->Bank.SpecialOffers) {
        if (!offer.IsChecked) {
            if (offer.IsClaimed) continue;
            // Only an offer that expires and is still running shines. One without an expiry is
            // counted below but does not shine.
            if (offer.IsExpirable && offer.Expires > now) shine = true;
        }
        if (!offer.IsClaimed && (!offer.IsExpirable || offer.Expires > now)) ++count;
    }
    if (ApplicationManager::freeSilversTimer <= 0) ++count;
    return count;
}

}  // namespace HubMarkerRules
