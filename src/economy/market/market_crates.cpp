/** @file market_crates.cpp Filling the crate slots of the market. */
#include "economy/market/market_crates.h"

#include "config/configurations.h"
#include "config/configurations_utils.h"
#include "core/console.h"
#include "economy/market/league_market_crate_info_controller.h"
#include "economy/market/market_utils.h"
#include "economy/market/market_views.h"
#include "profile/league_utils.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

// Fills four crate slots once, at start, with the crates of the player's current league, and opens
// a crate's info on request. The slot number ties it together: it indexes the crate types, the
// three label arrays and the dialog that Open shows.
void MarketCrates::Start() {
    using namespace MarketViews;
    const auto& config = GlobalData::Configurations;
    const auto* league = LeagueUtils::GetCurrentLeague();
    if (!config || !league) return;
    for (std::size_t slot = 0; slot < kTypes.size(); ++slot) {
        const auto* crate = MarketUtils::FindCrate(*config, kTypes[slot], league->index);
        if (!crate) {
            Console::Error(std::string("[MarketCrates] the current league has no crate of type ") + kTypes[slot]);
            // One missing crate leaves only its own slot unfilled; the others still get their
            // texts.
            continue;
        }
        SetText(titles[slot], LocalizationManager::Get(crate->name));
        SetText(leagues[slot], LocalizationManager::Get(league->name));
        // The price is not in the crate's row but in that of the resource it names. No row or an
        // empty price leaves the label untouched.
        const auto row = config->Resources_dic.find(crate->resourceId);
        const std::string price = row != config->Resources_dic.end() ? row->second->price : std::string();
        if (!price.empty()) {
            const auto parsed = ConfigurationsUtils::ParseResource(price);
            SetText(prices[slot], std::to_string(parsed.Amount) + " " + PriceName(parsed.Id));
        }
    }
}

void MarketCrates::Open(std::size_t slot) {
    UiController* ui = UiController::InstanceIfAny();
    auto* dialog = ui ? ui->ShowDialog<LeagueMarketCrateInfoController>(DialogNameConstants::CRATES_MARKET_INFO) : nullptr;
    // Only the type is handed over, not the crate found by Start.
    if (dialog) dialog->Initialize(kTypes[slot], "crates", true);
}
