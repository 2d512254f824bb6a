/** @file level_records.h Configuration records of player levels and car levels by experience. */
#pragma once

#include <string>
#include <string_view>

#include "config/json_fields.h"

/// Common part of both level tables: the level number and the experience at which it starts.
struct LevelConfig {
    int index = 0;
    int minExp = 0;
};

struct CarLevelConfig : LevelConfig {
    int powerSkillLevelMax = 0;
    int nitroSkillLevelMax = 0;
    int gripSkillLevelMax = 0;
    int weightSkillLevelMax = 0;
    int gearboxSkillLevelMax = 0;

    /// The highest level of a skill at this car level; 0 for an unknown skill id.
    int GetSkillLevelMax(std::string_view skillId) const;
};

struct PlayerLevelConfig : LevelConfig {
    std::string prize;
    std::string prizeVip;
};

CONFIG_JSON_DECLARE(CarLevelConfig);
CONFIG_JSON_DECLARE(PlayerLevelConfig);
