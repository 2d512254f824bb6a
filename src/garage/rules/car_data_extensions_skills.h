/** @file car_data_extensions_skills.h A car's skills: level cap, strength and price curves, and whether one can be raised. */
#pragma once

#include <string_view>
#include <vector>

#include "profile/car_data.h"
#include "profile/resource_item.h"

namespace CarDataExtensions {

/// "skillLevelMax"; below 2 (no curve can span it) 10, warned.
int GetSkillLevelMax(const DataModel::CarData& car);
int GetSkillLevelMaxMax(const DataModel::CarData& car);
/// The skill's level within 1 .. the cap.
int GetSkillLevelClamped(const DataModel::CarData& car, const DataModel::CarSkillItem& skill);
/// A geometric curve from the table's strength at level 1 to its strength at the cap; 1 for an
/// inactive or unknown model and for a table whose first strength is not above 0 (warned).
float CalculateSkillPower(const DataModel::CarData& car, std::string_view skillId, int level);
/// The strength of the car's skill of that id at its clamped level, cached under the id; level 1
/// for a car without that skill.
float GetSkillPower(DataModel::CarData& car, std::string_view skillId, bool updateCache);
/// The strength at the bottom (stage 1 with the first star factor) and at the top of the table.
float GetSkillPowerMin(const DataModel::CarData& car, std::string_view skillId);
float GetSkillPowerMax(const DataModel::CarData& car, std::string_view skillId);
/// Silver rising with the square of the level from the table's first price to its last, up to
/// the next multiple of 10; none when the table has no prices.
std::vector<DataModel::Constants::ResourceItem> CalculateSkillPrice(const DataModel::CarData& car,
                                                                    std::string_view skillId, int level);
std::vector<DataModel::Constants::ResourceItem> GetSkillPrice(const DataModel::CarData& car,
                                                              const DataModel::CarSkillItem& skill);
/// Below the cap, priced, and the player holds the price.
bool CanIncreaseSkill(const DataModel::CarData& car, const DataModel::CarSkillItem& skill);
/// Some skill of the car passes.
bool CanIncreaseSkill(const DataModel::CarData& car);
/// power 0, nitro 1, grip 2, gearbox 3, any other 4.
int GetSkillSortingIndex(const DataModel::CarData& car, std::string_view skillId);

}  // namespace CarDataExtensions

namespace CarSkillExtensions {

/// The stage from which the skill opens; 0 for power and unknown ids.
int GetUnlockStage(const DataModel::CarSkillItem& skill);

}  // namespace CarSkillExtensions
