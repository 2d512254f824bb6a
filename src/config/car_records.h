/** @file car_records.h Configuration records of car models, classes, upgrades, cards and car progress steps. */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/json_fields.h"

namespace DataModel::Constants {
/// Skill identifiers shared by car models, car levels and a car's skill list.
struct CarSkillIdConstants {
    // These texts are compared exactly and are the ids that `CarConfig::GetSkillInfo` understands.
    // A new constant also needs a branch there, otherwise the method answers it with an empty
    // list.
    static constexpr std::string_view POWER = "skill_power";
    // Leads to `CarConfig::maxNitroPower`.
    static constexpr std::string_view NITRO = "skill_nitro";
    static constexpr std::string_view GRIP = "skill_grip";
    // The text is "skill_gearbox" although the constant name ends in TIME. It leads to
    // `CarConfig::gearboxTime`, not to `gearbox`.
    static constexpr std::string_view GEARBOX_TIME = "skill_gearbox";
    static constexpr std::string_view WEIGHT = "skill_weight";
};
}  // namespace DataModel::Constants

// Named form of the positional list `CarConfig::wheels`, produced by `GetWheelInfo`. It also has a
// JSON field table of its own, in which the values go by key instead of by position.
struct CarWheelInfo {
    std::string diskId;
    std::string innerColor;
    std::string spokeColor;
    std::string stanceId;
    // The only number of the record; in `wheels` it is stored as text, and text that does not
    // parse gives 0.
    float wheelSize = 0;
};

/// One car model (table "Cars").
struct CarConfig {
    int n = 0;
    std::string id;
    std::string carClass;
    int active = 0;
    int block = 0;
    std::string resource;
    std::string size;
    int health = 0;
    int fuel = 0;
    std::string soundIdle;
    std::string soundLaunch;
    std::string soundGear;
    int leagueLock = 0;
    int cupsLock = 0;
    int baseStyle = 0;
    // These lists and the single values among them are separate from the skill lists further down,
    // even where the names are close. `GetSkillInfo` does not read `enginePower`, `nitroPower`,
    // `mass`, `traction` or `gearbox`.
    std::vector<int> enginePower;
    std::vector<int> nitroPower;
    std::vector<float> mass;
    std::vector<float> traction;
    std::vector<float> gearbox;
    std::vector<float> control;
    std::vector<int> maxSpeed;
    std::vector<int> nitroTimeMax;
    std::vector<float> nitroGeneration;
    std::vector<float> collision;
    int maxNitroTime = 0;
    float nitroRestoreSpeed = 0;
    // From here to `grip` stand the five lists that `GetSkillInfo` hands out, one for each
    // constant in `CarSkillIdConstants`. The record does not force them to have equal lengths.
    std::vector<float> power;
    std::vector<float> maxNitroPower;
    std::vector<float> weight;
    std::vector<float> gearboxTime;
    std::vector<float> grip;
    float mainGear = 0;
    float gear1 = 0;
    float gear2 = 0;
    float gear3 = 0;
    float gear4 = 0;
    float gear5 = 0;
    float gear6 = 0;
    float gear7 = 0;
    float maxSteering = 0;
    float maxBreaking = 0;
    float stepBreaking = 0;
    float wheelRadius = 0;
    float wheelRadiusMultipler = 0;
    float wheelWidthMultiplerF = 0;
    float wheelWidthMultiplerR = 0;
    // Five texts in a fixed order: disk, inner colour, spoke colour, stance, size. Read them
    // through `GetWheelInfo`, which checks the length first.
    std::vector<std::string> wheels;
    std::vector<std::string> paints;
    std::vector<std::string> bodyPaints;
    std::string blueprintId;
    std::vector<int> skillsMultPerStar;
    std::vector<int> blueprintsPerStar;
    std::vector<std::string> costOfStar;
    int starsDefault = 0;
    int starsMax = 0;
    std::vector<int> xpPerStar;
    std::vector<std::string> cogUpgradePrizes;
    std::string unclaimedSkin;
    std::vector<std::string> tourPrizes;
    std::vector<int> slotsUnlockPrice;

    /// The values of one skill; empty for an unknown skill id.
    std::vector<float> GetSkillInfo(std::string_view skillId) const;
    /// Built from `wheels`; a list shorter than five items gives an empty record and an error entry.
    CarWheelInfo GetWheelInfo() const;
};

struct CarClassConfig {
    std::string id;
    std::string name;
    std::string type;
    std::string icon;
    float collision_opponent_to_me = 0;
    float collision_me_to_opponent = 0;
    float collision_trash_1 = 0;
    float collision_trash_2 = 0;
    float collision_trash_3 = 0;
};

// One upgrade stage with six lists of numbers. The lists may differ in length, which is why
// `GetParameter` checks the parameter index against the chosen list.
struct CarUpgradeConfig {
    int stage = 0;
    std::vector<float> powerOnStage;
    std::vector<float> item1;
    std::vector<float> item2;
    std::vector<float> item3;
    std::vector<float> item4;
    std::vector<float> item5;
    std::vector<float> item6;

    /// Item indexes past 5 read item 6; a parameter index outside the list gives 0 and an error entry.
    float GetParameter(int itemIndex, int paramIndex) const;
};

// Here the items are texts, not number lists as in `CarUpgradeConfig`, and the row names its car
// in `carId`.
struct CarUpgradeStagesConfig {
    int stage = 0;
    // How many items count, from the first on. It has to lie in 0 to 6 for `GetItems` to return
    // anything.
    int amount = 0;
    std::string carId;
    std::string item1;
    std::string item2;
    std::string item3;
    std::string item4;
    std::string item5;
    std::string item6;

    /// The first `amount` items; an amount outside 0..6 gives an empty list and an error entry.
    std::vector<std::string> GetItems() const;
};

// One upgrade card. Its `type` ties it to a slot through the two static lookups, which need no
// record because the slot order is the same for all cards.
struct CarUpgradeCardsConfig {
    std::string id;
    std::string brand;
    std::string type;
    std::string rarity;
    // The four per-level lists are independent vectors, so an index valid in one must still be
    // checked in another. Prices are texts, the other three are numbers.
    std::vector<int> cardsPerLevel;
    std::vector<float> multPerLevel;
    std::vector<std::string> pricePerLevel;
    std::vector<int> xpPerLevel;
    // Single numbers, where `CarConfig` keeps lists under several of the same names, such as
    // `power`, `weight` and `grip`. Code for one record does not carry over to the other
    // unchanged.
    int power = 0;
    int nitroPower = 0;
    int weight = 0;
    float grip = 0;
    float gearboxTime = 0;
    float control = 0;
    int maxSpeed = 0;
    float maxNitroTime = 0;
    float nitroRestoreSpeed = 0;
    float collision = 0;
    std::string name;
    std::string imgObject;
    std::string imgBrand;
    std::string imgFeature;

    /// Slot types in slot order: engine, nitro, gearbox, tyre, steering, special.
    static std::string GetSlotType(int slotIndex);
    // The reverse of `GetSlotType`: "engine" gives 0 and "special" gives 5. An unknown type also
    // gives 0.
    static int GetSlotIndex(std::string_view cardType);
};

struct CarUpgradeComboConfig {
    std::string model;
    int stars = 0;
    int effect = 0;
    std::vector<std::string> parameters;
    std::vector<std::string> combo;
};

struct CarTechLevelsConfig {
    int index = 0;
    int cogMin = 0;
    int racingPointsPerWin = 0;
    std::string cogImg;
    std::string color1;
    std::string color2;
};

struct CarTuningRewardsConfig {
    int index = 0;
    int tuningPointsMin = 0;
    std::string prizeVip;
};

// Same shape as `CarTuningRewardsConfig` but with its own threshold key, `racingPointsMin`, so
// each type keeps a separate field table.
struct CarRacingRewardsConfig {
    int index = 0;
    int racingPointsMin = 0;
    std::string prizeVip;
};

struct BrandsConfig {
    std::string id;
    std::string imgBrand;
    int sortIndex = 0;
};

// Each record declared here needs a field table and a matching `CONFIG_JSON_DEFINE` in the source
// file. They follow the structs because a type has to be declared before it is named.
CONFIG_JSON_DECLARE(CarWheelInfo);
CONFIG_JSON_DECLARE(CarConfig);
CONFIG_JSON_DECLARE(CarClassConfig);
CONFIG_JSON_DECLARE(CarUpgradeConfig);
CONFIG_JSON_DECLARE(CarUpgradeStagesConfig);
CONFIG_JSON_DECLARE(CarUpgradeCardsConfig);
CONFIG_JSON_DECLARE(CarUpgradeComboConfig);
CONFIG_JSON_DECLARE(CarTechLevelsConfig);
CONFIG_JSON_DECLARE(CarTuningRewardsConfig);
CONFIG_JSON_DECLARE(CarRacingRewardsConfig);
CONFIG_JSON_DECLARE(BrandsConfig);
