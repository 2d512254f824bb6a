/** @file card_slot_utils.h Slot levels and their silver prices, the inventory's order and the cards ready for a level. */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "profile/car_card_data.h"
#include "profile/car_data.h"

namespace CardSlotUtils {

/// The slot's level, read within 1 .. the top level of the car's stock configuration.
int SlotLevel(const DataModel::CarData& car, int slotIndex);
/// The length of `slotsUnlockPrice` + 1; 1 without a configuration.
int SlotLevelMax(const DataModel::CarData& car);
/// The silver from `from` to `to` (0 when `to` is not above `from`); none, warned with the car,
/// when the configuration has no price for a step asked.
std::optional<int> SlotPrice(const DataModel::CarData& car, int from, int to);

/// The cards of the types in the inventory's order: shown level falling, rarity falling, brand
/// `sortIndex` rising, otherwise the profile's order. Ids without a row are left out, warned.
std::vector<DataModel::CarCardData*> InventoryCards(std::vector<DataModel::CarCardData>& cards,
                                                    const std::vector<std::string>& types);

/// The stored level read within 1 .. the steps + 1 of its row.
int StoredLevel(const DataModel::CarCardDataBase& card);
/// The level shown (every card ends at 10), from the read stored level.
int ShownLevel(const DataModel::CarCardDataBase& card);

/// Cards below their last step holding the duplicates for the next one.
int InventoryMarkerCount(const std::vector<DataModel::CarCardData>& cards);

}  // namespace CardSlotUtils
