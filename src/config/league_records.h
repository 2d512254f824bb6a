/** @file league_records.h Configuration records of leagues, league crates, paths to glory and season rewards. */
#pragma once

#include <string>
#include <vector>

#include "config/json_fields.h"

struct LeagueCratesQueueConfig {
    int n = 0;
    std::string type;
    bool period = false;
};

struct LeagueCratesConfig {
    int leagueIndex = 0;  ///< `index` of the league the crate belongs to
    std::string type;     ///< crate type
    std::string id;       ///< resource id of the crate
    int timeToUnlock = 0;
    int cardsTotalAmount = 0;
    int maxSlots = 0;
    std::vector<std::string> loot;
    int money = 0;
    int gold = 0;
    int price = 0;
    int cupsToOpen = 0;
    int leaguePrice = 0;
    std::vector<std::string> cardsGuaranty;
    std::vector<std::string> blueprintsPool;
    std::vector<std::string> partsPool;
    std::string resourceId;
    std::string name;

    /// A private copy for a crate in play: every field but `cupsToOpen`, which starts at 0. The
    /// lists are copied rather than shared, so nothing done to the copy reaches the configuration.
    static LeagueCratesConfig Copy(const LeagueCratesConfig& source);
};

struct LeagueConfig {
    int index = 0;
    int ratingMin = 0;
    std::string prizeForUnlock;
    int ratingWin = 0;
    int ratingLoose = 0;
    std::string name;
    int silverWin = 0;
    int useXpWin = 0;
    std::vector<std::string> raceTypes;
    std::vector<std::string> unlockedCars;
    int carXPwin = 0;
    int carXPloose = 0;
    std::vector<int> enginePower;
    std::vector<int> nitroPower;
    std::vector<float> mass;
    std::vector<float> traction;
    std::vector<float> gearbox;
    std::vector<float> control;
    std::vector<float> collision;
    std::vector<int> maxSpeed;
    std::vector<int> nitroTimeMax;
    std::vector<float> nitroGeneration;
    std::vector<int> trackTimeLimit;
};

struct PathToGloryConfig {
    int points = 0;
    std::string prize;
    std::string prizeVip;
};

struct SeasonRewardsConfig {
    std::string id;
    std::vector<std::string> prize_top1;
    std::vector<std::string> prize_top2;
    std::vector<std::string> prize_top3;
    std::vector<std::string> prize_top10;
    std::vector<std::string> prize_top50;
    std::vector<std::string> prize_top100;
    std::vector<std::string> prize_top250;
    std::vector<std::string> prize_top500;
    std::vector<std::string> prize_top1000;
};

CONFIG_JSON_DECLARE(LeagueCratesQueueConfig);
CONFIG_JSON_DECLARE(LeagueCratesConfig);
CONFIG_JSON_DECLARE(LeagueConfig);
CONFIG_JSON_DECLARE(PathToGloryConfig);
CONFIG_JSON_DECLARE(SeasonRewardsConfig);
