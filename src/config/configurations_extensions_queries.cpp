/** @file configurations_extensions_queries.cpp Lookups in the configuration in use. */
#include "config/configurations_extensions_queries.h"

#include "config/configuration_errors.h"
#include "config/configurations_extensions_constants.h"
#include "config/constant_config_type.h"
#include "config/text_parse.h"
#include "core/console.h"
#include "state/global_data.h"

using DataModel::Constants::ConstantConfigType;
using DataModel::Constants::ResourceItem;

namespace ConfigurationsExtensions {

namespace {
// Answers car, league, level and crate questions by scanning the configuration that
// GlobalData::Configurations points to at the moment of the call. When that pointer is null, an
// empty static configuration stands in, so table scans find nothing. The row lookups hand out
// pointers into the scanned vectors, so a caller must not keep one after that data is replaced or
// resized. GetPrizes turns a crate text into an item id, and GetLeagueCrate can turn that id and
// the league back into a row.
const Configurations& Current() {
    static const Configurations empty;
    return GlobalData::Configurations ? *GlobalData::Configurations : empty;
}
}  // namespace

const CarClassConfig* GetClassConfiguration(const CarConfig& car) {
    for (const auto& c : Current().CarClasses)
        if (c.id == car.carClass) return &c;
    return nullptr;
}

// The scan has no early exit, so the last matching row in table order wins; that is the highest
// level only while cogMin rises down the table. With cogMin 0, 100 and 200, a rating of 150 gives
// the second row.
const CarTechLevelsConfig* GetTechLevelConfig(int rating) {
    const CarTechLevelsConfig* found = nullptr;
    for (const auto& level : Current().CarTechLevels)
        if (level.cogMin <= rating) found = &level;
    if (!found)
        Console::Error("[ConfigurationsExtensions] no car tech level for rating " + std::to_string(rating) +
                       ": the table needs a level with cogMin 0");
    return found;
}

// Needs ascending rows too: with tuningPointsMin 0, 50, 20 in that order, 60 points would give the
// third row, not the second.
const CarTuningRewardsConfig* GetTuningLevelConfig(int tuningPoints) {
    const CarTuningRewardsConfig* found = nullptr;
    for (const auto& step : Current().CarTuningRewards)
        if (step.tuningPointsMin <= tuningPoints) found = &step;
    if (!found)
        Console::Error("[ConfigurationsExtensions] no car tuning step for " + std::to_string(tuningPoints) +
                       " tuning points: the table needs a step with tuningPointsMin 0");
    return found;
}

const CarConfig* GetFirstCarConfig(const std::vector<CarConfig>& cars) { return cars.empty() ? nullptr : &cars.front(); }

// The list has seven entries whatever the car, with gear n at index n - 1.
std::vector<float> GearsAsArray(const CarConfig& car) {
    return {car.gear1, car.gear2, car.gear3, car.gear4, car.gear5, car.gear6, car.gear7};
}

bool IsEventCar(const CarConfig&) { return false; }
int GetRatingWin(const LeagueConfig& league) { return league.ratingWin; }
int GetRatingLose(const LeagueConfig& league) { return league.ratingLoose; }

std::string GetColorAmount(const ResourceConfig& resource, int amount) {
    return GetColorAmount(resource, std::to_string(amount));
}

// The font colour goes in as written, after a "#" added here: "FFAA00" and 5 give
// "<color=#FFAA00>5</color>".
std::string GetColorAmount(const ResourceConfig& resource, std::string_view amount) {
    return "<color=#" + resource.fontColor + ">" + std::string(amount) + "</color>";
}

const PlayerLevelConfig* GetLevelCurrent(int experience) { return GetLevelCurrent(Current().Levels, experience); }
const PlayerLevelConfig* GetLevelNext(int experience) { return GetLevelNext(Current().Levels, experience); }

int GetChallengeUnlockLevel(const ChallengeConfig& challenge) {
    // Without a colon, find gives npos and substr keeps the whole text, so "startstop" and
    // "startstop:3" both give the kind "startstop".
    auto kind = std::string_view(challenge.challengeType).substr(0, challenge.challengeType.find(':'));
    // Donuts and Eight share one unlock level; every other kind is taken as Donuts.
    if (kind == "startstop") return GetConstantInt(ConstantConfigType::startstop_unlockLevel);
    return GetConstantInt(ConstantConfigType::donut_unlockLevel);
}

std::vector<ResourceItem> GetPrizes(const ChallengeConfig& challenge, int leagueIndex) {
    std::vector<ResourceItem> prizes;
    for (const auto& text : challenge.prize) {
        if (text.rfind("crate-", 0) == 0) {
            // Six is the length of "crate-", so "crate-gold" leaves "gold".
            auto type = text.substr(6);
            const LeagueCratesConfig* crate = nullptr;
            for (const auto& c : Current().LeagueCrates)
                if (c.type == type && c.leagueIndex == leagueIndex) {
                    crate = &c;
                    break;
                }
            if (!crate) {
                ConfigurationErrors::ReportNotFound("crate " + type + " of league " + std::to_string(leagueIndex));
                continue;
            }
            // The prize is the crate's resource, as every list of resources shows it; its row is
            // found again by that resource and the league.
            prizes.emplace_back(crate->resourceId.empty() ? crate->id : crate->resourceId, 1);
            continue;
        }
        auto colon = text.find(':');
        // With no second colon, end is npos and substr clips the count to the rest of the text:
        // "gold:50" and "gold:50:x" both read 50.
        auto end = colon == std::string::npos ? colon : text.find(':', colon + 1);
        auto amount = colon == std::string::npos
                          ? std::nullopt
                          : ConfigText::ParseInt(std::string_view(text).substr(colon + 1, end - colon - 1));
        if (!amount) {
            Console::Error("[ConfigurationsExtensions] challenge " + std::to_string(challenge.id) +
                           " has a prize without an amount: " + text);
            // Skipped texts make the result shorter than challenge.prize, so the two lists must
            // not be paired by index.
            continue;
        }
        prizes.emplace_back(text.substr(0, colon), *amount);
    }
    return prizes;
}

// Two passes are needed: in a single one, an earlier row with a matching resourceId could win over
// a later row whose own id matches. The first pass ignores the league.
const LeagueCratesConfig* GetLeagueCrate(std::string_view id, int leagueIndex) {
    const auto& rows = Current().LeagueCrates;
    for (const auto& row : rows)
        if (row.id == id) return &row;
    for (const auto& row : rows)
        if (row.resourceId == id && row.leagueIndex == leagueIndex) return &row;
    return nullptr;
}

}  // namespace ConfigurationsExtensions
