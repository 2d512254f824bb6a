/** @file task_records.h Configuration records of contracts, daily rewards, quests, achievements and tasks. */
#pragma once

#include <string>
#include <vector>

#include "config/json_fields.h"

/* Holds one plain data struct per kind of table row, with no behaviour beyond default values. The
   number members start at zero because they would otherwise be indeterminate in a default-made
   record, while strings and vectors start empty by themselves. The declarations at the end
   announce the JSON support of each struct, which task_records.cpp defines from its field tables. */
struct ContractsConfig {
    int id = 0;
    std::string icon;
    std::string title;
    std::string description;
    std::string lootPerHour;
    int durationTime = 0;
};

struct DailyRewardConfig {
    int id = 0;
    std::vector<std::string> prizes;
};

struct QuestsConfig {
    int id = 0;
    std::string action;
    std::string subject;
    int counterMax = 0;
    std::string prize;
    std::string SkipPrice;
    std::string desc;
    std::string img;
};

struct AchievementsConfig {
    std::string id;
    int index = 0;
    /* A float, unlike the int of the same name in QuestsConfig, so compare it with whole counters
       carefully. */
    float counterMax = 0;
    std::vector<std::string> prize;
    std::string title;
    std::string description;
    std::string progress;
    std::string image;
};

struct MissionSponsoredConfig {
    std::string id;
    std::string raceType;
    std::string action;
    /* Nothing in the type ties the lengths of the three lists together, so check each size before
       using one index for all. */
    std::vector<int> counterMax;
    std::vector<std::string> prize;
    std::vector<int> duration;
};

struct TimeTasksConfig {
    std::string resource;
    int min = 0;
    int max = 0;
    float coefMin = 0;
    float coefMax = 0;
    float time = 0;
    std::string description;
};

struct TimeSlotsTasksConfig {
    std::string id;
    std::string image;
    float slotsPercent = 0;
    int maxSlots = 0;
    std::vector<std::string> prize;
    float time = 0;
    std::string description;
};

CONFIG_JSON_DECLARE(ContractsConfig);
CONFIG_JSON_DECLARE(DailyRewardConfig);
CONFIG_JSON_DECLARE(QuestsConfig);
CONFIG_JSON_DECLARE(AchievementsConfig);
CONFIG_JSON_DECLARE(MissionSponsoredConfig);
CONFIG_JSON_DECLARE(TimeTasksConfig);
CONFIG_JSON_DECLARE(TimeSlotsTasksConfig);
