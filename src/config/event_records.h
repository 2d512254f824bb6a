/** @file event_records.h Configuration records of challenges, tournaments, the championship and car events. */
#pragma once

#include <string>
#include <vector>

#include "config/json_fields.h"

// Holds one row of each event table as plain data, filled from JSON and written back through the
// `from_json` and `to_json` pairs declared at the end. Scalars have zero initialisers and lists
// and texts start empty, so a key missing from the document leaves a fresh record with those
// values. Loading checks only that a value fits the member's type; ranges, list lengths and links
// between fields are not checked here. A new member also needs an entry in the record's field
// table, or it is neither loaded nor saved.
struct ChallengeConfig {
    int id = 0;
    int day = 0;                ///< rotation day
    std::string challengeType;  ///< the part before the first colon names the kind
    std::vector<std::string> prize;  ///< "id:amount" or "crate-" and a crate type
};

struct TournamentConfig {
    int id = 0;
    int day = 0;
    std::string name;
    std::string raceType;
    std::vector<std::string> carClass;
    std::vector<std::string> carRarity;
    std::vector<std::string> carModels;
    std::vector<std::string> partRarity;
    std::vector<std::string> partBrands;
    // Nothing in loading compares this with `cogMax`, so a row whose minimum is above its maximum
    // still loads.
    int cogMin = 0;
    int cogMax = 0;
    int userLevel = 0;
    int looseMax = 0;
    std::vector<int> prizeSilver;
    std::vector<int> prizeCardsAmount;
    // Held as text, so a JSON number 50 loads as "50" and is written back as the text "50", not as
    // a number.
    std::string restartPrice;
    std::vector<int> enginePower;
    std::vector<int> nitroPower;
    std::vector<float> mass;
    std::vector<float> traction;
    std::vector<float> gearbox;
    std::vector<float> control;
    std::vector<int> maxSpeed;
    std::vector<int> nitroTimeMax;
    std::vector<float> nitroGeneration;
};

struct ChampionshipConfig {
    int id = 0;
    int slot = 0;
    int day = 0;  ///< below 1 makes the whole table current every day
    std::string img;
    std::string title;
    std::string titleColor;
    std::string titleRaceType;
    std::string titleCarRarity;
    std::string titleCarClass;
    std::vector<std::string> carClass;
    std::vector<std::string> carRarity;
    std::vector<std::string> partRarity;
    std::vector<std::string> partBrands;
    std::vector<std::string> carModels;
    int starsMin = 0;
    int cogMin = 0;
    int cogMax = 0;
    // The lists from here to `prize_top1000` load independently, and one left out of the document
    // stays empty on a fresh record.
    std::vector<std::string> prize_top1;
    std::vector<std::string> prize_top10;
    std::vector<std::string> prize_top25;
    std::vector<std::string> prize_top100;
    std::vector<std::string> prize_top500;
    std::vector<std::string> prize_top1000;
    std::string raceType;
    std::string track;
    int daytime = 0;
    std::vector<std::string> trafficSet;
    std::vector<std::string> obstaclesSet;
    std::vector<std::string> police;
    int startType = 0;
    std::string playerTrajectory;
    // Unlike `daytime` and `startType`, this keeps a fraction: 1.5 loads here but is refused by an
    // integer field.
    float startTime = 0;
};

struct LuckyCarsConfig {
    int n = 0;
    std::string car;
    int duration = 0;
    std::vector<std::string> prizes;
    std::vector<std::string> money;
};

struct TestDriveConfig {
    int nWin = 0;
    std::string car;
    std::string prizeImg;
    std::vector<std::string> prize;
    std::string importantPrize;
};

struct DonutsConfig {
    int id = 0;
    std::string type;
    int nDonut = 0;
    float sectorSpeed = 0;
};

// The declarations belong in the same namespace as the records, because the JSON library finds
// them through the type of the argument.
CONFIG_JSON_DECLARE(ChallengeConfig);
CONFIG_JSON_DECLARE(TournamentConfig);
CONFIG_JSON_DECLARE(ChampionshipConfig);
CONFIG_JSON_DECLARE(LuckyCarsConfig);
CONFIG_JSON_DECLARE(TestDriveConfig);
CONFIG_JSON_DECLARE(DonutsConfig);
