/** @file card_utils.h Upgrade card levels between what a card shows and what the profile stores. */
#pragma once

#include <optional>
#include <string_view>

#include "profile/car_card_data.h"

namespace CardUtils {

/// The stored level of a card shown at `shownLevel`: max(1, shown + the card's levels - 9);
/// none for a card id the configuration does not know.
std::optional<int> GetCardMetaLevel(std::string_view cardId, int shownLevel);

/// A rival's card entry "card id:shown level" as the card it stands for, its stored level at
/// most the card's own number of levels; none for an entry that does not read or an unknown id.
std::optional<DataModel::CarCardData> ParseShownCard(std::string_view entry);

}  // namespace CardUtils
