/** @file task_records.cpp Field tables of the task records. */
#include "config/task_records.h"

using ConfigJson::F;

namespace {
// Binds JSON key texts to record members: each record has a constexpr tuple of F entries, and each
// entry pairs a key with a pointer to member. The CONFIG_JSON_DEFINE lines at the end hand every
// tuple to the macro together with its record type, matching the CONFIG_JSON_DECLARE lines of the
// header. The tables sit in an unnamed namespace, so they are reached only through those
// definitions. A member added to a struct is not covered until it gets an entry here.
constexpr auto kContractsFields = std::tuple{
    F("id", &ContractsConfig::id), F("icon", &ContractsConfig::icon), F("title", &ContractsConfig::title),
    F("description", &ContractsConfig::description), F("lootPerHour", &ContractsConfig::lootPerHour),
    F("durationTime", &ContractsConfig::durationTime)};

constexpr auto kDailyRewardFields = std::tuple{F("id", &DailyRewardConfig::id),
                                               F("prizes", &DailyRewardConfig::prizes)};

// The key texts are literals, so renaming a member does not rename its key. Spelling matters too:
// this table has "SkipPrice" with a capital and the short "desc" and "img", where other tables
// have "description" and "image".
constexpr auto kQuestsFields = std::tuple{
    F("id", &QuestsConfig::id), F("action", &QuestsConfig::action), F("subject", &QuestsConfig::subject),
    F("counterMax", &QuestsConfig::counterMax), F("prize", &QuestsConfig::prize),
    F("SkipPrice", &QuestsConfig::SkipPrice), F("desc", &QuestsConfig::desc), F("img", &QuestsConfig::img)};

constexpr auto kAchievementsFields = std::tuple{
    F("id", &AchievementsConfig::id), F("index", &AchievementsConfig::index),
    F("counterMax", &AchievementsConfig::counterMax), F("prize", &AchievementsConfig::prize),
    F("title", &AchievementsConfig::title), F("description", &AchievementsConfig::description),
    F("progress", &AchievementsConfig::progress), F("image", &AchievementsConfig::image)};

// F takes its type from the member pointer, so "counterMax" stands for a list of numbers here, a
// float in the achievements and a single int in the quests.
constexpr auto kMissionSponsoredFields = std::tuple{
    F("id", &MissionSponsoredConfig::id), F("raceType", &MissionSponsoredConfig::raceType),
    F("action", &MissionSponsoredConfig::action), F("counterMax", &MissionSponsoredConfig::counterMax),
    F("prize", &MissionSponsoredConfig::prize), F("duration", &MissionSponsoredConfig::duration)};

constexpr auto kTimeTasksFields = std::tuple{
    F("resource", &TimeTasksConfig::resource), F("min", &TimeTasksConfig::min), F("max", &TimeTasksConfig::max),
    F("coefMin", &TimeTasksConfig::coefMin), F("coefMax", &TimeTasksConfig::coefMax),
    F("time", &TimeTasksConfig::time), F("description", &TimeTasksConfig::description)};

constexpr auto kTimeSlotsTasksFields = std::tuple{
    F("id", &TimeSlotsTasksConfig::id), F("image", &TimeSlotsTasksConfig::image),
    F("slotsPercent", &TimeSlotsTasksConfig::slotsPercent), F("maxSlots", &TimeSlotsTasksConfig::maxSlots),
    F("prize", &TimeSlotsTasksConfig::prize), F("time", &TimeSlotsTasksConfig::time),
    F("description", &TimeSlotsTasksConfig::description)};
}  // namespace

// Each record type must be paired with its own table, since the member pointers inside belong to
// that one struct.
CONFIG_JSON_DEFINE(ContractsConfig, kContractsFields)
CONFIG_JSON_DEFINE(DailyRewardConfig, kDailyRewardFields)
CONFIG_JSON_DEFINE(QuestsConfig, kQuestsFields)
CONFIG_JSON_DEFINE(AchievementsConfig, kAchievementsFields)
CONFIG_JSON_DEFINE(MissionSponsoredConfig, kMissionSponsoredFields)
CONFIG_JSON_DEFINE(TimeTasksConfig, kTimeTasksFields)
CONFIG_JSON_DEFINE(TimeSlotsTasksConfig, kTimeSlotsTasksFields)
