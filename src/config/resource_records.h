/** @file resource_records.h Configuration records of resources, their recharge, starting amounts and boosters. */
#pragma once

#include <string>
#include <vector>

#include "config/json_fields.h"

struct ResourceConfig {
    std::string id;
    std::string type;
    int canUseLevel = 0;
    int chance = 0;  ///< weight in a random prize draw
    std::string rarity;
    std::string price;
    std::string image;
    std::string imageType;
    std::string imageBack;
    std::string imageBackground;
    std::string fontColor;
};

struct ResourceRechargeConfig {
    std::string resource;
    int regen = 0;     ///< seconds per regenerated unit
    int cooldown = 0;  ///< seconds after use; below 1 means none
    std::vector<std::string> restore;  ///< constant keys holding the hours of the day of a restore
    bool firstTimeRestore = false;
    int maxAmount = 0;
};

/// Starting resources of a new profile.
struct ResourceDefaultConfig {
    std::string id;
    int amount = 0;
};

struct BoosterConfig {
    std::string id;
    int duration = 0;
    float value = 0;
    float valueToDay = 0;
    std::string desc;
};

CONFIG_JSON_DECLARE(ResourceConfig);
CONFIG_JSON_DECLARE(ResourceRechargeConfig);
CONFIG_JSON_DECLARE(ResourceDefaultConfig);
CONFIG_JSON_DECLARE(BoosterConfig);
