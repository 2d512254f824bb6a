/** @file season_prizes.cpp Prize tiers by place. */
#include "competition/season_prizes.h"

#include "config/configurations.h"
#include "config/configurations_utils.h"
#include "core/console.h"
#include "state/global_data.h"

namespace SeasonPrizes {

// Turns a place into the prizes it earns. FindRow picks a reward row by id, ForPlace picks that
// row's list for the place, and Parse turns the list's texts into resources. Both lookups return
// null when nothing matches; otherwise they point into data they do not own, so a result must not
// outlive the row or the configuration.
const std::vector<std::string>* ForPlace(const SeasonRewardsConfig& row, std::int64_t place) {
    if (place < 1) return nullptr;
    if (place == 1) return &row.prize_top1;
    if (place == 2) return &row.prize_top2;
    if (place == 3) return &row.prize_top3;
    // The limits rise from here, so the first match is the tightest tier: place 10 takes
    // prize_top10, place 11 falls through to prize_top50.
    if (place <= 10) return &row.prize_top10;
    if (place <= 50) return &row.prize_top50;
    if (place <= 100) return &row.prize_top100;
    if (place <= 250) return &row.prize_top250;
    if (place <= 500) return &row.prize_top500;
    if (place <= 1000) return &row.prize_top1000;
    return nullptr;
}

const SeasonRewardsConfig* FindRow(const std::string& id) {
    const auto& config = GlobalData::Configurations;
    if (!config) return nullptr;
    for (const auto& row : config->SeasonRewards)
        if (row.id == id) return &row;
    return nullptr;
}

std::vector<DataModel::Constants::ResourceItem> Parse(const std::vector<std::string>& texts) {
    std::vector<DataModel::Constants::ResourceItem> items;
    for (const auto& text : texts) {
        std::vector<DataModel::Constants::ResourceItem> read;
        ConfigurationsUtils::ParseResource(text, &read);
        if (read.empty()) {
            Console::Warning("[SeasonPrizes] Skipped the prize \"" + text + "\": it does not read as a resource");
            continue;
        }
        // A text may yield more than one resource, so the whole range is appended in order.
        items.insert(items.end(), read.begin(), read.end());
    }
    return items;
}

}  // namespace SeasonPrizes
