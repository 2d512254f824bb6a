/** @file card_utils.cpp Stored card levels from shown ones. */
#include "garage/card_utils.h"

#include <algorithm>

#include "app/global_data.h"
#include "config/configurations.h"

namespace CardUtils {

// Turns a shown card level into a stored one by adding the row's step count minus 9, floored at 1:
// with 12 steps, shown 2 becomes 5.
std::optional<int> GetCardMetaLevel(std::string_view cardId, int shownLevel) {
    const auto& config = GlobalData::Configurations;
    if (!config) return std::nullopt;
    for (const auto& row : config->CarUpgradeCards)
        if (row.id == cardId) return std::max(1, shownLevel + static_cast<int>(row.cardsPerLevel.size()) - 9);
    return std::nullopt;
}

}  // namespace CardUtils
