/** @file boosters_utils.h Whether a booster of the player is running. */
#pragma once

#include <string_view>

namespace DataModel {
struct BoosterData;
}

namespace BoostersUtils {

/// True while the player holds a running booster of the id whose daily use (when it has a daily
/// limit) is below the limit. A booster strictly past its end is deleted; a day's use is reset at the daily
/// reset. No booster or no configuration record gives false.
bool CheckActiveBooster(std::string_view boosterId);
/// Removes the player's first booster of that id, if any, and asks for a save.
void DeleteBooster(std::string_view boosterId);
/// Removes that very record from the player's boosters and asks for a save; null does nothing.
void DeleteBooster(const DataModel::BoosterData* data);

}  // namespace BoostersUtils
