/** @file card_utils.h Upgrade card levels between what a card shows and what the profile stores. */
#pragma once

#include <optional>
#include <string_view>

namespace CardUtils {

/// The stored level of a card shown at `shownLevel`: max(1, shown + the card's levels - 9);
/// none for a card id the configuration does not know.
std::optional<int> GetCardMetaLevel(std::string_view cardId, int shownLevel);

}  // namespace CardUtils
