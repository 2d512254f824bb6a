/** @file card_utils.cpp Stored card levels from shown ones. */
#include "garage/rules/card_utils.h"

#include <algorithm>
#include <limits>

#include "app/global_data.h"
#include "config/configurations.h"

namespace CardUtils {

std::optional<int> GetCardMetaLevel(std::string_view cardId, int shownLevel) {
    const auto& config = GlobalData::Configurations;
    if (!config) return std::nullopt;
    for (const auto& row : config->CarUpgradeCards)
        if (row.id == cardId) {
            // A shown level from the save may be anything: count wide, then keep it an int.
            const long long level = static_cast<long long>(shownLevel) + static_cast<long long>(row.cardsPerLevel.size()) - 9;
            return static_cast<int>(std::clamp<long long>(level, 1, std::numeric_limits<int>::max()));
        }
    return std::nullopt;
}

}  // namespace CardUtils
