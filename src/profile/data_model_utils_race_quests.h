/** @file data_model_utils_race_quests.h The outcome of a race as achievement and quest progress. */
#pragma once

#include "profile/car_data.h"
#include "profile/race_origin.h"

namespace DataModelUtils {

/// Reported once per race. Counts the win or loss and the race, then advances "win", "finish",
/// "drift", "nitro" and "jump" quests under the car's class, the car's rarity, any car, any race
/// and the race kind. Nothing is saved here: the callers save after the race.
void UpdateRaceResultQuestsAndMissions(bool raceResult, bool finished, const DataModel::CarData& carData,
                                       RaceOrigin origin, float drift, float nitro, float meters, float jump);

/// The player's car hit a traffic car: advances "kill_traffic" quests by 1 under the car's class,
/// the car's rarity and any car.
void UpdateTrafficHitQuests(const DataModel::CarData& carData);

}  // namespace DataModelUtils
