/** @file series_utils_range.cpp Bots of a wanted strength, and counting a series win. */
#include <algorithm>
#include <string>

#include "app/global_data.h"
#include "career/series_utils.h"
#include "config/configuration_errors.h"
#include "config/configurations.h"
#include "config/configurations_extensions_queries.h"
#include "core/console.h"
#include "core/extensions.h"
#include "garage/rules/car_data_extensions_params.h"
#include "garage/rules/car_utils.h"
#include "race/race_member.h"

namespace SeriesUtils {

namespace {

constexpr const char* kRangeCar = "d_c";
constexpr int kMaxTries = 1000;

/// Moves the bot along the range car's ranges until its rating is in the range. The rating grows
/// with the position, so halving the bracket finds it; the bracket reaches past both ends because
/// most ranges extrapolate.
void FitToRange(RaceMember& bot, const CarConfig& range, int minCog, int maxCog) {
    float low = -1.0f;
    float high = 3.0f;
    for (int tries = 0; tries < kMaxTries; ++tries) {
        const float t = (low + high) / 2;
        bot.Parameters->ModifyByRange(range, t);
        const int cog = CarDataExtensions::GetCog(bot);
        if (cog >= minCog && cog <= maxCog) return;
        if (cog < minCog) low = t;
        else high = t;
    }
}

}  // namespace

std::vector<std::shared_ptr<RaceMember>> GenerateRangeRivals(const std::shared_ptr<DataModel::CarData>& /*player*/,
                                                             int minCog, int maxCog, int count) {
    std::vector<std::shared_ptr<RaceMember>> bots;
    const auto& config = GlobalData::Configurations;
    if (!config) return bots;
    std::vector<const CarConfig*> models;
    for (const auto& car : config->Cars)
        if (car.active >= 1 && !ConfigurationsExtensions::IsEventCar(car)) models.push_back(&car);
    if (models.empty()) {
        ConfigurationErrors::ReportNotFound("Cars: no active car model for a rival");
        return bots;
    }
    const auto range = config->Cars_dic.find(kRangeCar);
    if (range == config->Cars_dic.end())
        ConfigurationErrors::ReportNotFound(std::string("Cars row ") + kRangeCar + ": the range of rival strengths");
    for (int i = 0; i < count; ++i) {
        auto car = CarUtils::GenerateCar(*Extensions::GetRandom(models));
        if (!car) continue;
        car->Stars = 1;
        auto bot = std::make_shared<RaceMember>(car, RaceMemberType::Bot);
        if (range != config->Cars_dic.end() && bot->Parameters) FitToRange(*bot, *range->second, minCog, maxCog);
        bots.push_back(std::move(bot));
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
