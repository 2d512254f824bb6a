/** @file series_utils_range.cpp Bots of a wanted strength, and counting a series win. */
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "config/configuration_errors.h"
#include "config/configurations.h"
#include "core/console.h"
#include "engine/random.h"
#include "profile/car_data_extensions_params.h"
#include "race/car_data_extensions_race.h"
#include "race/generation/series_utils_race.h"
#include "race/race_member.h"
#include "state/global_data.h"

namespace SeriesUtils {

namespace {

constexpr const char* kRangeCar = "d_c";
/// Misses after the first attempt before the last attempt is kept.
constexpr int kMaxMisses = 1000;
/// The range car's ranges extrapolate: a window out of reach would grow the progress x 1.5 a
/// thousand times, past any rating an int holds. A hundred times the range is past every window.
constexpr float kMaxProgress = 100;

/// Moves the bot along the range car's ranges, from a start in the upper half of the window, by
/// x 1.5 while too weak and x 0.5 while too strong, until its rating is in the window.
void FitToRange(RaceMember& bot, const CarConfig& range, int minCog, int maxCog, std::optional<float> nitroTime) {
    RaceMemberParameters& parameters = *bot.Parameters;
    const int cap = CarDataExtensions::GetCogMax(*bot.CarData());
    const float target = std::lerp(static_cast<float>(minCog), static_cast<float>(maxCog), engine::Random::Range(0.5f, 1.0f));
    // A model without a best rating starts at the top of the range.
    float progress = std::min(cap > 0 ? target / static_cast<float>(cap) : 1.0f, kMaxProgress);
    for (int misses = 0;; ++misses) {
        parameters.ModifyByRange(range, progress);
        parameters.Control = 1;
        if (nitroTime) parameters.NitroMaxTime = std::min(parameters.NitroMaxTime, *nitroTime);
        const int cog = CarDataExtensions::GetCog(bot);
        if (cog >= minCog && cog <= maxCog) return;
        if (misses == kMaxMisses) {
            Console::Log("Generating bot by cog break, loopCounter exceded. ");
            return;
        }
        progress = std::min(progress * (cog < minCog ? 1.5f : 0.5f), kMaxProgress);
    }
}

}  // namespace

std::vector<std::shared_ptr<RaceMember>> GenerateRangeRivals(const std::shared_ptr<DataModel::CarData>& player,
                                                             int minCog, int maxCog, int count) {
    const auto& config = GlobalData::Configurations;
    if (!config) return {};
    const auto range = config->Cars_dic.find(kRangeCar);
    if (range == config->Cars_dic.end())
        ConfigurationErrors::ReportNotFound(std::string("Cars row ") + kRangeCar + ": the range of rival strengths");
    SeriesRivals bots = ChooseRivalCars(count);
    std::optional<float> nitroTime;
    if (player) nitroTime = CarDataExtensions::CalculateCarParamPlayer(*player, CarParameterType::NITRO_MAX_TIME);
    for (const auto& bot : bots) {
        bot->CarData()->Stars = 1;
        if (range != config->Cars_dic.end() && bot->Parameters)
            FitToRange(*bot, *range->second, minCog, maxCog, nitroTime);
    }
    std::stable_sort(bots.begin(), bots.end(), [](const auto& a, const auto& b) {
        return CarDataExtensions::GetCog(*a) < CarDataExtensions::GetCog(*b);
    });
    return bots;
}

void CountWin(DataModel::SeriesProgressData& series) {
    series.Wins = std::clamp(series.Wins + 1, 0, 7);
    series.ResetWins = false;
}

}  // namespace SeriesUtils
