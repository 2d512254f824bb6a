/** @file hub_marker_rules.h The hub's counts that read only the profile: cards to level, market goods, percents. */
#pragma once

#include <string>

namespace HubMarkerRules {

/// The player's cards whose next step has enough duplicates. A card at its last step never
/// counts; a saved level of 0 or below counts as the first.
int InventoryMarkerCount();
/// Free unsold market goods, open offers and the free silver when its timer ran out; `shine`
/// tells whether something new waits unseen.
int MarketMarkerCount(bool& shine);
/// A fraction as a whole percent, halves to even: 0.125 "12%", 0.375 "38%".
std::string PercentText(float fraction);

}  // namespace HubMarkerRules
