/** @file race_records.cpp Field tables of the race records. */
#include "config/race_records.h"

using ConfigJson::F;

namespace {
// Lists the JSON keys of the race records beside the members they fill, and generates the readers
// and writers from these lists. A value that does not fit raises a `FieldError` naming its key,
// and the rest of that record is not read.
constexpr auto kBotFields = std::tuple{F("id", &BotConfig::id), F("name", &BotConfig::name),
                                       F("icon", &BotConfig::icon), F("filename", &BotConfig::filename)};

constexpr auto kRaceModeFields = std::tuple{F("id", &RaceModeConfig::id), F("desc", &RaceModeConfig::desc),
                                            F("icon", &RaceModeConfig::icon),
                                            F("infoGraphics", &RaceModeConfig::infoGraphics)};

constexpr auto kTrafficFields = std::tuple{F("id", &TrafficConfig::id), F("prefab", &TrafficConfig::prefab)};

// Each member listed needs a type that `ConfigJson` can both read and write, or the macro for this
// record will not compile. Table order decides which of several bad values is reported: the first
// one listed.
constexpr auto kTrackFields = std::tuple{
    F("id", &TrackConfig::id), F("scene", &TrackConfig::scene), F("road", &TrackConfig::road),
    F("reflectionProbes", &TrackConfig::reflectionProbes), F("decor", &TrackConfig::decor),
    F("race", &TrackConfig::race), F("ghostrun", &TrackConfig::ghostrun), F("timestrial", &TrackConfig::timestrial),
    F("drag", &TrackConfig::drag), F("dragnrace", &TrackConfig::dragnrace), F("drift", &TrackConfig::drift),
    F("picSmall", &TrackConfig::picSmall), F("picBig", &TrackConfig::picBig), F("minTime", &TrackConfig::minTime),
    F("maxTime", &TrackConfig::maxTime), F("driftPoints", &TrackConfig::driftPoints),
    F("leftTurns", &TrackConfig::leftTurns), F("rightTurns", &TrackConfig::rightTurns)};
}  // namespace

// Placed after the tables because the generated functions name them directly.
CONFIG_JSON_DEFINE(BotConfig, kBotFields)
CONFIG_JSON_DEFINE(RaceModeConfig, kRaceModeFields)
CONFIG_JSON_DEFINE(TrafficConfig, kTrafficFields)
CONFIG_JSON_DEFINE(TrackConfig, kTrackFields)
