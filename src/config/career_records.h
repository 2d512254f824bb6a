/** @file career_records.h Configuration records of the career, tours, mono series and quick-race series. */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/json_fields.h"

// Holds the rows of career races, tours, tour chapters, mono series and quick-race series as plain
// records, whose members start at zero, empty or `Day`. Each record is declared for the JSON layer
// at the end and gets its field table in the source file, so a new member has to be added in both
// places. Career rows keep their rivals in flat numbered columns, and `GetAllRivalsConfig` gathers
// these into a list of `RivalConfig`. Tours have numbered rival columns too, but with other types
// and no such helper.
enum class TimesOfDayTypes { Day = 0, Evening = 1, Night = 2 };
// Returns false for an unknown name and then leaves `out` unchanged. The match is case-sensitive.
bool EnumFromName(std::string_view name, TimesOfDayTypes& out);

/// One rival of a career race (not a table).
struct RivalConfig {
    // Never empty in a list from `GetAllRivalsConfig`, which skips the groups without a bot. The
    // member order of this struct matters, because that method fills it by position.
    std::string botId;
    std::string trajectoryName;
    float startTime = 0;
    std::string replay;
    std::vector<float> parameters;
};

// One career race. The three rival groups at the end are optional one by one, and an empty bot id
// switches a group off.
struct CareerConfig {
    int number = 0;
    std::string trackId;
    TimesOfDayTypes timesOfDay = TimesOfDayTypes::Day;
    std::vector<std::string> trafficSet;
    std::vector<std::string> obstaclesSet;
    std::vector<std::string> police;
    std::string icon;
    std::string title;
    std::string goalText;
    std::string text;
    std::string img;
    int techDemand = 0;
    int price = 0;
    std::string isLimited;
    int startType = 0;
    std::vector<std::string> goal;
    int winMoney = 0;
    int winCarExp = 0;
    int winPlayerExp = 0;
    std::vector<std::string> loot;
    std::string playerTrajectory;
    float startTime = 0;
    // Start of the first rival group: bot id, trajectory, parameters, start time, replay. Another
    // group would need five members, their table entries and one more `add` call in
    // `GetAllRivalsConfig`.
    std::string rival1;
    std::string rival1Trajectory;
    std::vector<float> rival1Params;
    float rival1Start = 0;
    std::string rival1Replay;
    std::string rival2;
    std::string rival2Trajectory;
    std::vector<float> rival2Params;
    float rival2Start = 0;
    std::string rival2Replay;
    std::string rival3;
    std::string rival3Trajectory;
    std::vector<float> rival3Params;
    float rival3Start = 0;
    std::string rival3Replay;

    /// The rival groups whose bot is set, in order, without gaps.
    std::vector<RivalConfig> GetAllRivalsConfig() const;
};

// One tour race. Several names are shared with `CareerConfig` but have other types: `trafficSet`
// and `obstaclesSet` are single texts here and lists there.
struct TourConfig {
    int chapter = 0;
    int number = 0;
    std::string trackId;
    std::string raceType;
    std::vector<std::string> goal;
    int startType = 0;
    std::string rewardFirstTime;
    int silver = 0;
    int xp = 0;
    std::string trafficSet;
    std::vector<float> trafficLanesDensity;
    int nitroLanesAmount = 0;
    int prizesAmount = 0;
    std::string obstaclesSet;
    float obstaclesDensity = 0;
    int botTrigger = 0;
    int rivalsMode = 0;
    std::string playerTrajectory;
    float startTime = 0;
    std::string rival1;
    // The cog and the start time of a rival are kept as texts, so they have to be converted before
    // any arithmetic, unlike the float `startTime` of the tour itself.
    std::string rival1cog;
    std::string rival1Trajectory;
    std::string rival1StartTime;
    std::string rival1Replay;
    std::string rival2;
    std::string rival2cog;
    std::string rival2Trajectory;
    std::string rival2StartTime;
    std::string rival2Replay;
    std::string rival3;
    std::string rival3cog;
    std::string rival3Trajectory;
    std::string rival3StartTime;
    std::string rival3Replay;
    std::string raceTypeImg;
    std::string prerender;
    std::string title;
    std::string desc;
};

struct TourChapterConfig {
    int chapter = 0;
    std::string title;
    std::string descr;
    std::string mainImage;
};

// One mono series row, with a single rival: one trajectory and one start time, but a list of
// replays.
struct MonoSeriesConfig {
    int id = 0;
    std::vector<int> cog;
    std::string raceType;
    std::string prize;
    std::string img;
    std::string title;
    // A plain int, not a `TimesOfDayTypes`, so `EnumFromName` plays no part in reading it.
    int daytime = 0;
    std::vector<std::string> track;
    std::vector<std::string> trafficSet;
    std::vector<std::string> obstaclesSet;
    int startType = 0;
    std::string playerTrajectory;
    float playerStartTime = 0;
    std::string rivalTrajectory;
    float rivalStartTime = 0;
    std::vector<std::string> rivalReplay;
};

// The rivals are lists of numbers here, not bot ids as in `CareerConfig`.
struct SeriesBotsConfig {
    int id = 0;
    std::vector<float> rival1;
    std::vector<float> rival2;
    std::vector<float> rival3;
};

struct SeriesMissionsConfig {
    int chapter = 0;
    int n = 0;
    std::string racePrize;
    std::string timestrialPrize;
    std::string dragPrize;
    std::string driftPrize;
    std::string donutsPrize;
};

struct SeriesPrizePoolConfig {
    int index = 0;
    std::string prize;
};

// Each of these lines has its `CONFIG_JSON_DEFINE` in the source file. `RivalConfig` is listed
// too, although it is not a table.
CONFIG_JSON_DECLARE(RivalConfig);
CONFIG_JSON_DECLARE(CareerConfig);
CONFIG_JSON_DECLARE(TourConfig);
CONFIG_JSON_DECLARE(TourChapterConfig);
CONFIG_JSON_DECLARE(MonoSeriesConfig);
CONFIG_JSON_DECLARE(SeriesBotsConfig);
CONFIG_JSON_DECLARE(SeriesMissionsConfig);
CONFIG_JSON_DECLARE(SeriesPrizePoolConfig);
