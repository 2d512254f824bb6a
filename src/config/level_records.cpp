/** @file level_records.cpp Field tables and computed members of the level records. */
#include "config/level_records.h"

#include "config/car_records.h"

using ConfigJson::F;
using DataModel::Constants::CarSkillIdConstants;

namespace {
// Maps both level tables to and from JSON and picks a car level's cap for a given skill. The field
// tables drive the conversions, and `GetSkillLevelMax` then reads the loaded caps.
constexpr auto kCarLevelFields = std::tuple{
    F("index", &CarLevelConfig::index), F("minExp", &CarLevelConfig::minExp),
    F("powerSkillLevelMax", &CarLevelConfig::powerSkillLevelMax),
    F("nitroSkillLevelMax", &CarLevelConfig::nitroSkillLevelMax),
    F("gripSkillLevelMax", &CarLevelConfig::gripSkillLevelMax),
    F("weightSkillLevelMax", &CarLevelConfig::weightSkillLevelMax),
    F("gearboxSkillLevelMax", &CarLevelConfig::gearboxSkillLevelMax)};

// `index` and `minExp` are inherited, so their pointers belong to `LevelConfig`; this works
// because `ReadRecord` takes the record type separately from the fields' owner type.
constexpr auto kPlayerLevelFields = std::tuple{
    F("index", &PlayerLevelConfig::index), F("minExp", &PlayerLevelConfig::minExp),
    F("prize", &PlayerLevelConfig::prize), F("prizeVip", &PlayerLevelConfig::prizeVip)};
}  // namespace

CONFIG_JSON_DEFINE(CarLevelConfig, kCarLevelFields)
CONFIG_JSON_DEFINE(PlayerLevelConfig, kPlayerLevelFields)

int CarLevelConfig::GetSkillLevelMax(std::string_view skillId) const {
    // Ids are compared by exact text, so different letter case falls through to 0. A new skill
    // needs a member, a table entry and a branch here.
    if (skillId == CarSkillIdConstants::POWER) return powerSkillLevelMax;
    if (skillId == CarSkillIdConstants::WEIGHT) return weightSkillLevelMax;
    if (skillId == CarSkillIdConstants::GRIP) return gripSkillLevelMax;
    if (skillId == CarSkillIdConstants::NITRO) return nitroSkillLevelMax;
    if (skillId == CarSkillIdConstants::GEARBOX_TIME) return gearboxSkillLevelMax;
    return 0;
}
