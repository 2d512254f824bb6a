/** @file series_utils_tour.cpp Racing-tour prizes and the racing points a series win earns. */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "career/series_utils.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "profile/car_data_extensions.h"
#include "profile/user_data.h"
#include "state/global_data.h"

namespace SeriesUtils {

namespace {

// Works out the racing-tour prizes per tier and the racing points a win brings, reading the loaded
// configuration and the player's profile. The points getters share one path: OwnedCog finds the
// player's car, and its cog then picks a row of CarTechLevels whose racingPointsPerWin is the
// answer. Row gives a pointer into the loaded configuration, or null when there is no
// configuration or no such model.
const CarConfig* Row(const std::string& model) {
    const auto& config = GlobalData::Configurations;
    if (!config) return nullptr;
    for (const auto& car : config->Cars)
        if (car.id == model) return &car;
    return nullptr;
}

/// The owned car's cog; none when the player does not own the model.
std::optional<int> OwnedCog(const std::string& model) {
    const auto& user = GlobalData::UserProfile;
    if (!user) return std::nullopt;
    for (const auto& car : user->Cars)
        if (car && car->Model == model) return CarDataExtensions::GetCog(car.get(), false, true);
    return std::nullopt;
}

/// The index of the last tech level whose `cogMin` the cog reaches; none below every level.
std::optional<std::size_t> LevelIndex(int cog) {
    // The configuration is dereferenced unchecked, so callers test it first. The scan keeps the
    // last match, which is the highest level reached only while the rows rise by cogMin: with 0,
    // 100 and 250, a cog of 180 gives index 1.
    const auto& levels = GlobalData::Configurations->CarTechLevels;
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i].cogMin <= cog) found = i;
    return found;
}

}  // namespace

void ResetSeries() {
    // The flag goes down before the save event, so a save made in answer to it already holds the
    // cleared value.
    if (const auto& user = GlobalData::UserProfile) user->LoadNextRace = false;
    EventManager::DispatchEvent("SAVE_GAME");
    ResetSeriesDonutsLastID();
}

std::vector<std::string> GetAllRacingTourPrizes(const std::string& carModel) {
    const auto& config = GlobalData::Configurations;
    const CarConfig* car = Row(carModel);
    std::vector<std::string> prizes;
    if (!config) return prizes;
    const std::size_t tiers = config->CarRacingRewards.size();
    for (std::size_t k = 0; k < tiers; ++k) {
        if (k == 0 || !car || car->tourPrizes.empty()) {
            prizes.emplace_back();
            continue;
        }
        // Tier k takes entry k - 1, held at the last one: with five tiers and prizes A, B the
        // result is empty, A, B, B, B.
        prizes.push_back(car->tourPrizes[std::min(k - 1, car->tourPrizes.size() - 1)]);
    }
    return prizes;
}

std::vector<std::string> GetAllRacingTourPrizesVIP() {
    std::vector<std::string> prizes;
    if (const auto& config = GlobalData::Configurations)
        for (const auto& row : config->CarRacingRewards) prizes.push_back(row.prizeVip);
    return prizes;
}

int GetAdditionalRatingPoints(const std::string& carModel, int /*seriesWins*/) {
    const auto cog = OwnedCog(carModel);
    if (!cog || !GlobalData::Configurations) return 0;
    const auto level = LevelIndex(*cog);
    return level ? GlobalData::Configurations->CarTechLevels[*level].racingPointsPerWin : 0;
}

int GetAdditionalRatingPointsPrevCog(const std::string& carModel) {
    const auto cog = OwnedCog(carModel);
    if (!cog || !GlobalData::Configurations) return 0;
    const auto& levels = GlobalData::Configurations->CarTechLevels;
    const auto level = LevelIndex(*cog);
    if (!level) return 0;
    // Starting from the current level makes the bottom level answer for itself; otherwise the last
    // row with a lower cogMin wins.
    const CarTechLevelsConfig* prev = &levels[*level];
    for (const auto& row : levels)
        if (row.cogMin < levels[*level].cogMin) prev = &row;
    return prev->racingPointsPerWin;
}

int GetAdditionalRatingPointsNextCog(const std::string& carModel) {
    const auto cog = OwnedCog(carModel);
    if (!cog || !GlobalData::Configurations || GlobalData::Configurations->CarTechLevels.empty()) return 0;
    const auto& levels = GlobalData::Configurations->CarTechLevels;
    // No level has to be reached here: a cog below the whole table gets the first row's points,
    // where the other getters return 0.
    for (const auto& row : levels)
        if (row.cogMin > *cog) return row.racingPointsPerWin;
    return levels.back().racingPointsPerWin;
}

int GetMaxAdditionalRatingPoints(const std::string& carModel) {
    // The wins are not read, so every series gives the same points.
    return GetAdditionalRatingPoints(carModel);
}

}  // namespace SeriesUtils
