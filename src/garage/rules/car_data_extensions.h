/** @file car_data_extensions.h Rules on one car record: its rating, its look taken from another car, its plate text. */
#pragma once

#include "profile/car_data.h"

namespace CarDataExtensions {

/// The cache key of the rating on the car record (never saved).
inline constexpr const char* kCogCacheKey = "cog";

/// The car's performance rating; 0 for no car. A rating cached on the car is returned as it is
/// unless `updateCache` asks for a fresh one; a computed rating is stored in the cache.
/// `clanBonus` is accepted for the callers' sake: there are no clan bonuses to add.
int GetCog(DataModel::CarData* car, bool updateCache, bool clanBonus);

/// The target takes the source's model, body parts, vinyls, materials and stance (as copies of
/// its own), then drops every body part whose type is not a known part type.
void CopyVisuals(DataModel::CarData& target, const DataModel::CarData& source);

/// Keeps the Latin consonants B C D F G H J K L M N P Q R S T W X Z (either case) and digits of
/// the nickname, in order, at most 9 of them; no nickname becomes the empty text.
void FixNickname(DataModel::CarData& car);

/// Adds to the car's finish count, which never goes below 0.
void AddExperience(DataModel::CarData& car, int amount);

}  // namespace CarDataExtensions
