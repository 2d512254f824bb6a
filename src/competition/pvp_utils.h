/** @file pvp_utils.h Offline PvP rivals made to the measure of the player's garage and cards. */
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "profile/car_data.h"
#include "profile/pvp_slot.h"
#include "profile/resource_item.h"

struct PvpAvgCar {
    int count = 0;
    int stars = 0;
    int rarity = 0;
};

/// Sums while counting, averages once done.
struct PvpAvgCard {
    int count = 0;
    std::string type;
    int brand = 0;
    int level = 0;
    int rarity = 0;
    int minLevel = 0;
    int maxLevel = 0;
};

/// Everything reads the configuration and the profile in use and draws through `engine::Random`.
/// The saved slots (`PvpSlots`) are read so that the slots of one batch differ in car model, race
/// kind and stake kind.
namespace PvpUtils {

inline constexpr const char* kLogPrefix = "<color=#5998ff>[PvpUtils]</color>";

using Cards = std::array<std::optional<std::string>, DataModel::CarData::kSlotCount>;

PvpSlot GetPvpRival(PvpSlotEnum slot);
/// None when the player has no car or its model is unknown.
std::shared_ptr<DataModel::CarData> GetCarData(PvpSlotEnum slot);
/// "card id:shown level" in the slot of each card type the player holds cards of.
Cards GenerateCards(PvpSlotEnum slot);
std::vector<PvpAvgCard> GetAvgCards(bool log);
PvpAvgCar GetAvgCar(bool log);
/// The sort index of the brand nearest below the average, or of the one above it when the
/// average is past half the gap.
int GetRoundBrand(int averageBrand);
/// "DragRacers" or "DragNRace", the one a saved slot does not hold yet when it can.
std::string GenerateRaceType();
/// A stake in "silver" or "gold".
DataModel::Constants::ResourceItem GenerateRate();

/// The most a player's car may rate against this rival: the rival model's stock rating at the
/// rival car's stars with its cards, each read from "card id:shown level" (one that does not read
/// counts as no card, logged). 0 without a car or for an unknown model, so nothing may start.
int GetRivalMaxCog(const PvpSlot& slot);

std::string SlotName(PvpSlotEnum slot);

}  // namespace PvpUtils
