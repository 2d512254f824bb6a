/** @file car_data_extensions.h Rules on one car record: its cached rating and style, experience, level and card checks, retries. */
#pragma once

#include <string>
#include <vector>

#include "config/level_records.h"
#include "profile/car_data.h"

namespace CarDataExtensions {

/// The cache keys on the car record (never saved).
inline constexpr const char* kCogCacheKey = "cog";
inline constexpr const char* kStyleCacheKey = "style";

/// The car's rating from its model, stars and the profile's cards installed on it; 0 for no car.
/// A cached rating is returned unless `updateCache` asks for a fresh one; a fresh one is stored.
/// With `clanBonus` false the cache is neither read nor written.
int GetCog(DataModel::CarData* car, bool updateCache, bool clanBonus);
/// Forgets the cached rating, so the next read computes it.
void ClearCogCache(DataModel::CarData& car);
/// The vinyls' style points (rounded) plus the model's base style, cached under "style".
int GetStyle(DataModel::CarData& car, bool updateCache);

/// Adds to the car's finish count, which never goes below 0; a gain advances the "collect"
/// "carXP" quests. The rating is cached first, so its later reads see the car before the race.
void AddExperience(DataModel::CarData& car, int amount);
/// The car may rise one level with the player's free car experience (its current level row when
/// none is given); never at its level cap.
bool CanLevelUpgrade(DataModel::CarData& car, const CarLevelConfig* level = nullptr);
/// Some installed card can go up a level with the duplicates held.
bool CanTechUpgrade(const DataModel::CarData& car);
/// This car's share of `tickets` retries among the player's cars of those models: an even share,
/// the remainder to the highest rated; 1 when the cars are at least as many as the tickets.
int GetCarRaceRetryMax(const DataModel::CarData& car, int tickets, const std::vector<std::string>& models);
/// No car is an event car.
bool IsEventCar(const DataModel::CarData& car);

}  // namespace CarDataExtensions
