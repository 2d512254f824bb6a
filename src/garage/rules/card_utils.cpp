/** @file card_utils.cpp Stored card levels from shown ones. */
#include "garage/rules/card_utils.h"

#include <algorithm>
#include <limits>

#include "config/configurations.h"
#include "config/text_parse.h"
#include "state/global_data.h"

namespace CardUtils {

// Converts shown card levels into stored ones by looking the card up in the loaded configuration.
// ParseShownCard splits a text entry at its first colon, lets GetCardMetaLevel do the arithmetic,
// and then caps the result at the row's own level count. Both give none without a configuration or
// for an unknown id.
std::optional<int> GetCardMetaLevel(std::string_view cardId, int shownLevel) {
    const auto& config = GlobalData::Configurations;
    if (!config) return std::nullopt;
    for (const auto& row : config->CarUpgradeCards)
        if (row.id == cardId) {
            // A shown level from the save may be anything: count wide, then keep it an int.
            const long long level = static_cast<long long>(shownLevel) + static_cast<long long>(row.cardsPerLevel.size()) - 9;
            // With 10 levels in the row, shown 3 gives 3 + 10 - 9 = 4; with 5 levels it gives -1,
            // raised to 1.
            return static_cast<int>(std::clamp<long long>(level, 1, std::numeric_limits<int>::max()));
        }
    return std::nullopt;
}

std::optional<DataModel::CarCardData> ParseShownCard(std::string_view entry) {
    const std::size_t colon = entry.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto shown = ConfigText::ParseInt(entry.substr(colon + 1));
    const std::string id(entry.substr(0, colon));
    const auto level = shown ? GetCardMetaLevel(id, *shown) : std::nullopt;
    if (!level) return std::nullopt;
    int levels = 1;
    // A level found above proves that the configuration is loaded, so it can be dereferenced here.
    for (const auto& row : GlobalData::Configurations->CarUpgradeCards)
        if (row.id == id) levels = std::max(1, static_cast<int>(row.cardsPerLevel.size()));
    DataModel::CarCardData card;
    card.Id = id;
    // With 5 levels, shown 12 gives 12 + 5 - 9 = 8, capped to 5.
    card.Level = card.LastLevel = std::min(*level, levels);
    return card;
}

}  // namespace CardUtils
