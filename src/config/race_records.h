/** @file race_records.h Configuration records of race modes, tracks, traffic and bots. */
#pragma once

#include <array>
#include <string>

#include "config/json_fields.h"

struct BotConfig {
    std::string id;  ///< also the id of the bot's car
    std::string name;
    std::string icon;
    std::string filename;  ///< built-in car file under "Configs/Bots/"
};

/// The `Bots` rows the massive car-place test scene builds, in its order; never a random rival.
inline constexpr std::array<const char*, 6> kCarPlaceSceneBotIds = {"bot1_1", "bot1_2", "bot1_3",
                                                                    "bot1_4", "bot1_5", "bot_rnd_001"};

struct RaceModeConfig {
    std::string id;
    std::string desc;
    std::string icon;
    std::string infoGraphics;
};

struct TrafficConfig {
    std::string id;
    std::string prefab;
};

struct TrackConfig {
    std::string id;
    std::string scene;
    std::string road;
    std::string reflectionProbes;
    std::string decor;
    int race = 0;  ///< 1 when the track offers the race kind; likewise the five flags below
    int ghostrun = 0;
    int timestrial = 0;
    int drag = 0;
    int dragnrace = 0;
    int drift = 0;
    std::string picSmall;
    std::string picBig;
    float minTime = 0;
    float maxTime = 0;
    int driftPoints = 0;
    int leftTurns = 0;
    int rightTurns = 0;
};

CONFIG_JSON_DECLARE(BotConfig);
CONFIG_JSON_DECLARE(RaceModeConfig);
CONFIG_JSON_DECLARE(TrafficConfig);
CONFIG_JSON_DECLARE(TrackConfig);
