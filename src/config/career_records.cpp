/** @file career_records.cpp Field tables of the career records and the career rivals. */
#include "config/career_records.h"

using ConfigJson::F;

namespace {
// Field table of a single rival, keyed by member name. Career rows do not nest this record: they
// hold three flat groups of columns, which `GetAllRivalsConfig` turns into `RivalConfig` values.
constexpr auto kRivalFields = std::tuple{
    F("botId", &RivalConfig::botId), F("trajectoryName", &RivalConfig::trajectoryName),
    F("startTime", &RivalConfig::startTime), F("replay", &RivalConfig::replay),
    F("parameters", &RivalConfig::parameters)};

// Each rival takes five keys with the same endings: none for the bot, then `Trajectory`, `Params`,
// `Start` and `Replay`. The key and the member pointer are written out separately for each group,
// so a copied line with only one of the two changed still compiles and would fill the wrong rival.
constexpr auto kCareerFields = std::tuple{
    F("number", &CareerConfig::number), F("trackId", &CareerConfig::trackId),
    F("timesOfDay", &CareerConfig::timesOfDay), F("trafficSet", &CareerConfig::trafficSet),
    F("obstaclesSet", &CareerConfig::obstaclesSet), F("police", &CareerConfig::police),
    F("icon", &CareerConfig::icon), F("title", &CareerConfig::title), F("goalText", &CareerConfig::goalText),
    F("text", &CareerConfig::text), F("img", &CareerConfig::img), F("techDemand", &CareerConfig::techDemand),
    F("price", &CareerConfig::price), F("isLimited", &CareerConfig::isLimited),
    F("startType", &CareerConfig::startType), F("goal", &CareerConfig::goal), F("winMoney", &CareerConfig::winMoney),
    F("winCarExp", &CareerConfig::winCarExp), F("winPlayerExp", &CareerConfig::winPlayerExp),
    F("loot", &CareerConfig::loot), F("playerTrajectory", &CareerConfig::playerTrajectory),
    F("startTime", &CareerConfig::startTime), F("rival1", &CareerConfig::rival1),
    F("rival1Trajectory", &CareerConfig::rival1Trajectory), F("rival1Params", &CareerConfig::rival1Params),
    F("rival1Start", &CareerConfig::rival1Start), F("rival1Replay", &CareerConfig::rival1Replay),
    F("rival2", &CareerConfig::rival2), F("rival2Trajectory", &CareerConfig::rival2Trajectory),
    F("rival2Params", &CareerConfig::rival2Params), F("rival2Start", &CareerConfig::rival2Start),
    F("rival2Replay", &CareerConfig::rival2Replay), F("rival3", &CareerConfig::rival3),
    F("rival3Trajectory", &CareerConfig::rival3Trajectory), F("rival3Params", &CareerConfig::rival3Params),
    F("rival3Start", &CareerConfig::rival3Start), F("rival3Replay", &CareerConfig::rival3Replay)};

// The tour keys resemble the career keys but are not the same: the start time of a rival is
// `rival1StartTime` here and `rival1Start` there, and `rival1cog` has a small c. Copying entries
// between the two tables needs care for that reason.
constexpr auto kTourFields = std::tuple{
    F("chapter", &TourConfig::chapter), F("number", &TourConfig::number), F("trackId", &TourConfig::trackId),
    F("raceType", &TourConfig::raceType), F("goal", &TourConfig::goal), F("startType", &TourConfig::startType),
    F("rewardFirstTime", &TourConfig::rewardFirstTime), F("silver", &TourConfig::silver), F("xp", &TourConfig::xp),
    F("trafficSet", &TourConfig::trafficSet), F("trafficLanesDensity", &TourConfig::trafficLanesDensity),
    F("nitroLanesAmount", &TourConfig::nitroLanesAmount), F("prizesAmount", &TourConfig::prizesAmount),
    F("obstaclesSet", &TourConfig::obstaclesSet), F("obstaclesDensity", &TourConfig::obstaclesDensity),
    F("botTrigger", &TourConfig::botTrigger), F("rivalsMode", &TourConfig::rivalsMode),
    F("playerTrajectory", &TourConfig::playerTrajectory), F("startTime", &TourConfig::startTime),
    F("rival1", &TourConfig::rival1), F("rival1cog", &TourConfig::rival1cog),
    F("rival1Trajectory", &TourConfig::rival1Trajectory), F("rival1StartTime", &TourConfig::rival1StartTime),
    F("rival1Replay", &TourConfig::rival1Replay), F("rival2", &TourConfig::rival2),
    F("rival2cog", &TourConfig::rival2cog), F("rival2Trajectory", &TourConfig::rival2Trajectory),
    F("rival2StartTime", &TourConfig::rival2StartTime), F("rival2Replay", &TourConfig::rival2Replay),
    F("rival3", &TourConfig::rival3), F("rival3cog", &TourConfig::rival3cog),
    F("rival3Trajectory", &TourConfig::rival3Trajectory), F("rival3StartTime", &TourConfig::rival3StartTime),
    F("rival3Replay", &TourConfig::rival3Replay), F("raceTypeImg", &TourConfig::raceTypeImg),
    F("prerender", &TourConfig::prerender), F("title", &TourConfig::title), F("desc", &TourConfig::desc)};

// The text key is `descr` here, while a tour uses `desc`.
constexpr auto kTourChapterFields = std::tuple{
    F("chapter", &TourChapterConfig::chapter), F("title", &TourChapterConfig::title),
    F("descr", &TourChapterConfig::descr), F("mainImage", &TourChapterConfig::mainImage)};

// The player and the rival have separate start keys, `playerStartTime` and `rivalStartTime`, where
// career and tour rows use a plain `startTime` beside the player's trajectory.
constexpr auto kMonoSeriesFields = std::tuple{
    F("id", &MonoSeriesConfig::id), F("cog", &MonoSeriesConfig::cog), F("raceType", &MonoSeriesConfig::raceType),
    F("prize", &MonoSeriesConfig::prize), F("img", &MonoSeriesConfig::img), F("title", &MonoSeriesConfig::title),
    F("daytime", &MonoSeriesConfig::daytime), F("track", &MonoSeriesConfig::track),
    F("trafficSet", &MonoSeriesConfig::trafficSet), F("obstaclesSet", &MonoSeriesConfig::obstaclesSet),
    F("startType", &MonoSeriesConfig::startType), F("playerTrajectory", &MonoSeriesConfig::playerTrajectory),
    F("playerStartTime", &MonoSeriesConfig::playerStartTime),
    F("rivalTrajectory", &MonoSeriesConfig::rivalTrajectory),
    F("rivalStartTime", &MonoSeriesConfig::rivalStartTime), F("rivalReplay", &MonoSeriesConfig::rivalReplay)};

// The three rival keys lead to lists of floats here, although `CareerConfig` and `TourConfig` use
// the same key names for texts.
constexpr auto kSeriesBotsFields = std::tuple{F("id", &SeriesBotsConfig::id), F("rival1", &SeriesBotsConfig::rival1),
                                              F("rival2", &SeriesBotsConfig::rival2),
                                              F("rival3", &SeriesBotsConfig::rival3)};

// Each kind of race has a prize column of its own, so another kind needs a new member in the
// struct and a new entry here.
constexpr auto kSeriesMissionsFields = std::tuple{
    F("chapter", &SeriesMissionsConfig::chapter), F("n", &SeriesMissionsConfig::n),
    F("racePrize", &SeriesMissionsConfig::racePrize), F("timestrialPrize", &SeriesMissionsConfig::timestrialPrize),
    F("dragPrize", &SeriesMissionsConfig::dragPrize), F("driftPrize", &SeriesMissionsConfig::driftPrize),
    F("donutsPrize", &SeriesMissionsConfig::donutsPrize)};

constexpr auto kSeriesPrizePoolFields = std::tuple{F("index", &SeriesPrizePoolConfig::index),
                                                   F("prize", &SeriesPrizePoolConfig::prize)};
}  // namespace

bool EnumFromName(std::string_view name, TimesOfDayTypes& out) {
    // The names must match exactly, including the capital: "Night" is accepted, "night" and an
    // empty text are not. A new enumerator needs a branch here before its name can be read.
    if (name == "Day") out = TimesOfDayTypes::Day;
    else if (name == "Evening") out = TimesOfDayTypes::Evening;
    else if (name == "Night") out = TimesOfDayTypes::Night;
    else return false;
    // Reached only after `out` was set. On the false path above `out` keeps its old value, so the
    // caller has to test the result or set a default beforehand.
    return true;
}

// Each line pairs a record with its table from the unnamed namespace above, so the tables have to
// come first. The set of records is the same as the list of `CONFIG_JSON_DECLARE` lines in the
// header.
CONFIG_JSON_DEFINE(RivalConfig, kRivalFields)
CONFIG_JSON_DEFINE(CareerConfig, kCareerFields)
CONFIG_JSON_DEFINE(TourConfig, kTourFields)
CONFIG_JSON_DEFINE(TourChapterConfig, kTourChapterFields)
CONFIG_JSON_DEFINE(MonoSeriesConfig, kMonoSeriesFields)
CONFIG_JSON_DEFINE(SeriesBotsConfig, kSeriesBotsFields)
CONFIG_JSON_DEFINE(SeriesMissionsConfig, kSeriesMissionsFields)
CONFIG_JSON_DEFINE(SeriesPrizePoolConfig, kSeriesPrizePoolFields)

std::vector<RivalConfig> CareerConfig::GetAllRivalsConfig() const {
    // Built anew on each call from copies of the columns, so the caller may change the list
    // without touching the career row. A race without rivals gives an empty list.
    std::vector<RivalConfig> rivals;
    // Turns one group of columns into a record. The arguments are taken by reference, and the
    // copies are made only for a group that is kept.
    auto add = [&](const std::string& bot, const std::string& trajectory, const std::vector<float>& params,
                   float start, const std::string& replay) {
        // The bot id alone decides whether a group counts. When it is empty, any trajectory, start
        // time, replay or parameters in that group are ignored.
        if (bot.empty()) return;
        // The values are assigned by position, so they must follow the member order of
        // `RivalConfig`, which differs from the argument order of this lambda: `params` comes in
        // third but goes in last. Bot, trajectory and replay are all texts, so the compiler would
        // not notice two of them being swapped.
        rivals.push_back(RivalConfig{bot, trajectory, start, replay, params});
    };
    // The order of the calls is the order of the result. If `rival1` is "a", `rival2` is empty and
    // `rival3` is "c", the list has two entries, and index 1 holds the third group. A position in
    // the list is therefore not a group number.
    add(rival1, rival1Trajectory, rival1Params, rival1Start, rival1Replay);
    add(rival2, rival2Trajectory, rival2Params, rival2Start, rival2Replay);
    add(rival3, rival3Trajectory, rival3Params, rival3Start, rival3Replay);
    return rivals;
}
