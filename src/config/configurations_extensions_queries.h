/** @file configurations_extensions_queries.h Lookups in the configuration in use: car classes, tech and tuning steps, levels, challenge prizes. */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/configurations.h"
#include "profile/resource_item.h"

namespace ConfigurationsExtensions {

/// Lookups give null when nothing matches.
const CarClassConfig* GetClassConfiguration(const CarConfig& car);
/// The last tech level whose `cogMin` the rating reaches; null and an error entry when none does.
const CarTechLevelsConfig* GetTechLevelConfig(int rating);
/// The last tuning step whose `tuningPointsMin` the points reach; null and an error entry when none does.
const CarTuningRewardsConfig* GetTuningLevelConfig(int tuningPoints);
const CarConfig* GetFirstCarConfig(const std::vector<CarConfig>& cars);
std::vector<float> GearsAsArray(const CarConfig& car);
bool IsEventCar(const CarConfig& car);
int GetRatingWin(const LeagueConfig& league);
int GetRatingLose(const LeagueConfig& league);
/// "<color=#{fontColor}>{amount}</color>".
std::string GetColorAmount(const ResourceConfig& resource, int amount);
std::string GetColorAmount(const ResourceConfig& resource, std::string_view amount);

/// Levels over a list sorted by `index`: the last whose `minExp` the experience reaches (null
/// when none), and the first above it (the current one when there is none).
template <typename Level>
const Level* GetLevelCurrent(const std::vector<Level>& levels, int experience) {
    const Level* current = nullptr;
    for (const auto& level : levels)
        if (level.minExp <= experience) current = &level;
    return current;
}

template <typename Level>
const Level* GetLevelNext(const std::vector<Level>& levels, int experience) {
    for (const auto& level : levels)
        if (level.minExp > experience) return &level;
    return GetLevelCurrent(levels, experience);
}

/// The level after the experience's one: the first whose `minExp` is above it, else the current one.
template <typename Level>
const Level* GetNextConfiguration(const std::vector<Level>& levels, int experience) {
    return GetLevelNext(levels, experience);
}

/// The player level of an experience amount, over `Levels`.
const PlayerLevelConfig* GetLevelCurrent(int experience);
const PlayerLevelConfig* GetLevelNext(int experience);

/// The player level that unlocks a challenge, by the kind before the first colon of its type.
int GetChallengeUnlockLevel(const ChallengeConfig& challenge);
/// One item per prize text: "crate-" and a type names that crate of the given league (by its
/// `resourceId`, its `id` when it has none); any other text is an id, a colon and an amount. A
/// text that resolves to nothing is logged and left out.
std::vector<DataModel::Constants::ResourceItem> GetPrizes(const ChallengeConfig& challenge, int leagueIndex);
/// The crate row a crate prize names: the row whose `id` it is, else the league's row whose
/// `resourceId` it is; null when neither exists.
const LeagueCratesConfig* GetLeagueCrate(std::string_view id, int leagueIndex);

}  // namespace ConfigurationsExtensions
