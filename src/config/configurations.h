/** @file configurations.h The loaded game configuration: every table of the document and its four indexes. */
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/car_records.h"
#include "config/career_records.h"
#include "config/event_records.h"
#include "config/league_records.h"
#include "config/level_records.h"
#include "config/race_records.h"
#include "config/resource_records.h"
#include "config/shop_records.h"
#include "config/styling_records.h"
#include "config/task_records.h"
#include "config/text_records.h"

/// A document that cannot become a configuration. `table`, `record` (position in the table, -1
/// when the fault is not in one record), `recordId` and `key` say where; what() says all of it.
class ConfigurationException : public std::runtime_error {
public:
    ConfigurationException(std::string table, int record, std::string recordId, std::string key,
                           const std::string& problem);
    std::string table;
    int record;
    std::string recordId;
    std::string key;
    std::string problem;
};

struct ConfigStringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

/// Key to record; the records live in the tables of the same instance.
template <typename T>
using ConfigIndex = std::unordered_map<std::string, const T*, ConfigStringHash, std::equal_to<>>;

/// Read-only once built. Indexes point into the instance's own tables, so an instance is neither
/// copied nor moved: it is held by pointer and replaced whole by a later load.
class Configurations {
public:
    Configurations() = default;
    Configurations(const Configurations&) = delete;
    Configurations& operator=(const Configurations&) = delete;

    std::vector<CarConfig> Cars;
    ConfigIndex<CarConfig> Cars_dic;
    std::vector<CarClassConfig> CarClasses;
    std::vector<CarUpgradeConfig> CarUpgrade;
    std::vector<CarUpgradeStagesConfig> CarUpgradeStages;
    std::vector<CarLevelConfig> CarLevels;
    std::vector<ExternalPartConfig> ExternalParts;
    std::vector<PaintConfig> Paints;
    std::vector<VinylConfig> Vinyls;
    std::vector<StanceConfig> Stance;
    std::vector<PlayerLevelConfig> Levels;
    std::vector<AvatarConfig> Avatars;
    std::vector<ResourceConfig> Resources;
    ConfigIndex<ResourceConfig> Resources_dic;
    std::vector<ResourceRechargeConfig> ResourcesRecharge;
    std::vector<ResourceDefaultConfig> ResourcesDefault;
    std::vector<ContractsConfig> Contracts;
    std::vector<DailyRewardConfig> DailyReward;
    std::vector<QuestsConfig> Quests;
    std::vector<AchievementsConfig> Achievements;
    std::vector<MissionSponsoredConfig> MissionsSponsored;
    std::vector<TimeTasksConfig> TimeTasks;
    std::vector<TimeSlotsTasksConfig> TimeSlotsTasks;
    std::vector<BankConfig> Bank;
    std::vector<LeagueCratesQueueConfig> LeagueCratesQueue;
    std::vector<LeagueCratesConfig> LeagueCrates;
    std::vector<LeagueConfig> League;
    std::vector<CarUpgradeCardsConfig> CarUpgradeCards;
    std::vector<PathToGloryConfig> PathToGlory;
    std::vector<PathToGloryConfig> ChampionshipPathToGlory;
    std::vector<LuckyCarsConfig> LuckyCars;
    std::vector<RaceModeConfig> RaceModes;
    std::vector<BotConfig> Bots;
    std::vector<TrafficConfig> Traffic;
    std::vector<TrackConfig> Tracks;
    std::vector<MonoSeriesConfig> MonoSeries;
    std::vector<ChallengeConfig> Challenge;
    std::vector<TournamentConfig> Tournament;
    std::vector<CareerConfig> Career;
    std::vector<TourConfig> Tour;
    std::vector<TourChapterConfig> TourChapters;
    std::vector<TestDriveConfig> TestDrive;
    std::vector<DonutsConfig> Donuts;
    std::vector<ChampionshipConfig> Championship;
    std::vector<SeasonRewardsConfig> SeasonRewards;
    std::vector<CarRacingRewardsConfig> CarRacingRewards;
    std::vector<OfferConfig> Offers;
    std::vector<BrandsConfig> Brands;
    std::vector<CarUpgradeComboConfig> CarUpgradeCardsCombo;
    std::vector<CarTechLevelsConfig> CarTechLevels;
    std::vector<CarTuningRewardsConfig> CarTuningRewards;
    std::vector<SeriesBotsConfig> SeriesBots;
    std::vector<SeriesMissionsConfig> SeriesMissions;
    std::vector<SeriesPrizePoolConfig> SeriesPrizePool;
    /// Emptied into `Constants_dic` by `Optimize`, then none.
    std::optional<std::vector<ConstantConfig>> Constants = std::vector<ConstantConfig>{};
    std::unordered_map<std::string, std::string, ConfigStringHash, std::equal_to<>> Constants_dic;
    std::vector<LocalizationConfig> Localization;
    /// By id trimmed and lower-cased; the first record of an id wins.
    ConfigIndex<LocalizationConfig> Localization_dic;
    std::vector<CodesConfig> Codes;
    std::vector<BoosterConfig> Boosters;
    std::vector<InterviewConfig> Interview;

    /// The deciphered document text to a checked, optimised configuration. On any fault it logs
    /// the error and throws `ConfigurationException`; nothing half-built escapes, so the caller
    /// keeps the configuration it had.
    static std::shared_ptr<Configurations> Load(std::string_view configContents);

    /// The tables of a document without post-processing (the online path optimises itself).
    static std::shared_ptr<Configurations> Deserialize(std::string_view configContents);

    /// Sorts the five ordered tables and rebuilds the four indexes; throws on a duplicate id.
    static void Optimize(Configurations& configuration);
};

void from_json(const nlohmann::json& j, Configurations& c);

/// The key of `Localization_dic` for a text id.
std::string NormalizeLocalizationKey(std::string_view id);
