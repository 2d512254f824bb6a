/** @file car_data_extensions_skills.cpp Skill level caps, strength and price curves. */
#include "garage/rules/car_data_extensions_skills.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <string>

#include "config/car_records.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/configurations_extensions_constants.h"
#include "core/console.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"

namespace CarDataExtensions {

namespace {

using Skill = DataModel::Constants::CarSkillIdConstants;

// A broken value is warned once per value, not once per read.
void WarnOnce(const std::string& text) {
    // Only the latest text is remembered, so a different warning in between lets the same text
    // through again.
    static std::string last;
    if (text == last) return;
    last = text;
    Console::Warning(text);
}

// Null stands for both an unknown and an inactive model, and the strength functions then answer 1.
// Prices do not pass through here: they ask for the stock row directly, whether active or not.
const CarConfig* ActiveRow(const DataModel::CarData& car) {
    const CarConfig* row = ConfigurationsExtensions::GetStockConfiguration(car);
    return row && row->active >= 1 ? row : nullptr;
}

// A missing entry reads as 0, so short tables need no check of their own in the strength
// functions.
float At(const std::vector<float>& v, std::size_t i) { return i < v.size() ? v[i] : 0.0f; }

}  // namespace

int GetSkillLevelMax(const DataModel::CarData&) {
    const int max = ConfigurationsExtensions::GetConstantInt("skillLevelMax");
    // Both curves divide by the cap minus 1, which this bound keeps at 1 or more. It also gives
    // the level clamp a valid range.
    if (max >= 2) return max;
    WarnOnce("[CarDataExtensions] skillLevelMax " + std::to_string(max) + " is below 2; 10 is used");
    return 10;
}

int GetSkillLevelMaxMax(const DataModel::CarData& car) { return GetSkillLevelMax(car); }

int GetSkillLevelClamped(const DataModel::CarData& car, const DataModel::CarSkillItem& skill) {
    return std::clamp(skill.Level, 1, GetSkillLevelMax(car));
}

float CalculateSkillPower(const DataModel::CarData& car, std::string_view skillId, int level) {
    const CarConfig* row = ActiveRow(car);
    if (!row) return 1.0f;
    const std::vector<float> table = row->GetSkillInfo(skillId);
    const float p0 = At(table, 0), p1 = At(table, 1);
    // The ratio below divides by this strength. A table that is empty lands here as well, since
    // its first entry reads as 0.
    if (p0 <= 0) {
        WarnOnce("[CarDataExtensions] " + row->id + " " + std::string(skillId) + ": first strength " +
                 std::to_string(p0) + " is not above 0; strength 1 is used");
        return 1.0f;
    }
    const int lmax = GetSkillLevelMax(car);
    // Each level multiplies the strength by the same factor. From 100 to 400 with a cap of 3 the
    // factor is the square root of 4, so levels 1, 2 and 3 give 100, 200 and 400. The level is not
    // clamped here: level 4 would give 800, so callers bring it into range first.
    const float r = std::pow(p1 / p0, 1.0f / static_cast<float>(lmax - 1));
    return p0 * std::pow(r, static_cast<float>(level - 1));
}

float GetSkillPower(DataModel::CarData& car, std::string_view skillId, bool updateCache) {
    const std::string key(skillId);
    // The cached strength does not follow the skill's level, so after a level change the caller
    // must pass `updateCache`. The key is the bare skill id, in the same cache that holds the
    // rating.
    if (!updateCache)
        if (const std::any* cached = car.GetCachedValue(key))
            if (const float* power = std::any_cast<float>(cached)) return *power;
    int level = 1;
    for (const auto& skill : car.Skills)
        if (skill.Id && *skill.Id == skillId) {
            level = GetSkillLevelClamped(car, skill);
            // The first skill with this id counts; a duplicate further on is ignored.
            break;
        }
    const float power = CalculateSkillPower(car, skillId, level);
    car.AddCacheValue(key, power);
    return power;
}

float GetSkillPowerMin(const DataModel::CarData& car, std::string_view skillId) {
    const CarConfig* row = ActiveRow(car);
    if (!row) return 1.0f;
    const float p0 = At(row->GetSkillInfo(skillId), 0);
    std::vector<float> stage;
    if (const auto& config = GlobalData::Configurations)
        for (const auto& s : config->CarUpgrade)
            if (s.stage == 1) {
                // The first row of stage 1 is used. Without one the list stays empty and the stage
                // adds 0.
                stage = s.powerOnStage;
                break;
            }
    // The star factor is a percentage, cast before the division so that its fraction survives: 10
    // gives 0.1.
    const float m = row->skillsMultPerStar.empty() ? 0.0f : static_cast<float>(row->skillsMultPerStar[0]) / 100;
    // The stage's gains are read by position: power, nitro, gearbox time, weight, grip. The star
    // factor raises power, nitro and grip but lowers gearbox time and weight. With a first
    // strength of 200, a gain of 20 and a factor of 0.1, power gives 1.1 * 220 = 242, while weight
    // would give 0.9 * 220 = 198.
    if (skillId == Skill::POWER) return (1 + m) * (p0 + At(stage, 0));
    if (skillId == Skill::NITRO) return (1 + m) * (p0 + At(stage, 1));
    if (skillId == Skill::GEARBOX_TIME) return (1 - m) * (p0 + At(stage, 2));
    if (skillId == Skill::WEIGHT) return (1 - m) * (p0 + At(stage, 3));
    if (skillId == Skill::GRIP) return (1 + m) * (p0 + At(stage, 4));
    return p0;
}

float GetSkillPowerMax(const DataModel::CarData& car, std::string_view skillId) {
    const CarConfig* row = ActiveRow(car);
    return row ? At(row->GetSkillInfo(skillId), 1) : 1.0f;
}

std::vector<DataModel::Constants::ResourceItem> CalculateSkillPrice(const DataModel::CarData& car,
                                                                    std::string_view skillId, int level) {
    const CarConfig* row = ConfigurationsExtensions::GetStockConfiguration(car);
    if (!row) return {};
    const std::vector<float> table = row->GetSkillInfo(skillId);
    // Entries 0 and 1 are the strengths, 2 and 3 the prices. The empty result means "no price",
    // not "free": CanIncreaseSkill refuses it.
    if (table.size() < 4) return {};
    const float p2 = table[2], p3 = table[3];
    const float step = static_cast<float>(level - 1), span = static_cast<float>(GetSkillLevelMax(car) - 1);
    // With prices from 100 to 1000 and a cap of 10, level 5 costs 100 + 16 * 900 / 81, about
    // 277.8, which is rounded up to 280. Level 1 gives the first price and level 10 the last.
    const float price = p2 + step * step * (p3 - p2) / (span * span);
    return {{"silver", 10 * static_cast<int>(std::ceil(price / 10))}};
}

std::vector<DataModel::Constants::ResourceItem> GetSkillPrice(const DataModel::CarData& car,
                                                              const DataModel::CarSkillItem& skill) {
    // The price belongs to the skill's present level, not to the level it would be raised to.
    return CalculateSkillPrice(car, skill.Id.value_or(""), GetSkillLevelClamped(car, skill));
}

bool CanIncreaseSkill(const DataModel::CarData& car, const DataModel::CarSkillItem& skill) {
    UserData* user = GlobalData::UserProfile.get();
    // The stored level is compared unclamped, so a level above the cap is refused as well.
    if (!user || skill.Level >= GetSkillLevelMax(car)) return false;
    const auto price = GetSkillPrice(car, skill);
    return !price.empty() && UserProfileExtensions::IsEnoughResources(*user, price, 1);
}

bool CanIncreaseSkill(const DataModel::CarData& car) {
    // A car without skills gives false.
    return std::any_of(car.Skills.begin(), car.Skills.end(),
                       [&car](const DataModel::CarSkillItem& skill) { return CanIncreaseSkill(car, skill); });
}

int GetSkillSortingIndex(const DataModel::CarData&, std::string_view skillId) {
    if (skillId == Skill::POWER) return 0;
    if (skillId == Skill::NITRO) return 1;
    if (skillId == Skill::GRIP) return 2;
    if (skillId == Skill::GEARBOX_TIME) return 3;
    // Weight has no place of its own and shares this one with unknown ids.
    return 4;
}

}  // namespace CarDataExtensions

namespace CarSkillExtensions {

int GetUnlockStage(const DataModel::CarSkillItem& skill) {
    using Skill = DataModel::Constants::CarSkillIdConstants;
    // Both branches are views, so no temporary string is created that the view could outlive.
    const std::string_view id = skill.Id ? std::string_view(*skill.Id) : std::string_view{};
    if (id == Skill::NITRO) return ConfigurationsExtensions::GetConstantInt("nitroSkillStageUnlock");
    if (id == Skill::GRIP) return ConfigurationsExtensions::GetConstantInt("gripSkillStageUnlock");
    if (id == Skill::GEARBOX_TIME) return ConfigurationsExtensions::GetConstantInt("gearboxTimeStageUnlock");
    if (id == Skill::WEIGHT) return ConfigurationsExtensions::GetConstantInt("weightSkillStageUnlock");
    return 0;
}

}  // namespace CarSkillExtensions
