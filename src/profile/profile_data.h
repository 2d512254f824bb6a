/** @file profile_data.h The player-wide persistent record of the profile. */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/date_time.h"
#include "core/time_span.h"
#include "profile/car_card_data.h"
#include "profile/crate_data.h"
#include "profile/economy_data.h"
#include "profile/json_mapping.h"
#include "profile/market_data.h"
#include "profile/personal_analytics.h"
#include "profile/pvp_slot.h"
#include "profile/race_progress_data.h"
#include "profile/resource_item.h"
#include "profile/select_race_map_token_data.h"
#include "profile/social_accounts_data.h"
#include "profile/tutorial_stage.h"

namespace DataModel {

/// Fields are the save document's keys, in its order. Strings without a default may be null.
struct ProfileData {
    /// Stamps `Created` with the device's local now and `UtcOffset` with the device's zone.
    ProfileData();

    /// Starting amounts of the resources that begin above 0; every other id starts at 0.
    static constexpr int kStartingGold = 100;
    // Only amounts above 0 need a constant here; a further resource with a starting amount has to
    // be known to `StartingAmount` too, as `GetResource` fills a missing entry from there.
    static constexpr int kStartingSilver = 1000;
    // Static, so a starting amount can be asked for without a profile at hand and without adding
    // an entry to `Resources`.
    static int StartingAmount(std::string_view resourceId);

    /// The amount held; an id without an entry is first given its starting amount.
    int GetResource(std::string_view resourceId);

    bool IsAcceptPrivacyPolicy = false;
    // Null and an empty string are two different states for every optional string in this record;
    // test for presence before reading the value.
    std::optional<std::string> IdRelease;
    std::optional<std::string> IdDebug;
    std::optional<bool> IsIAPOffers;  ///< absent until the game load decides it
    PersonalAnalytics Analytics;
    InterstitialAdsData InterstitialAds;
    // The constructor stamps this date and `UtcOffset`; `Updated` and `UtcOffsetUpdated` are not
    // part of that stamp.
    DateTime Created;
    DateTime Updated;
    DateTime UtcOffsetUpdated;
    TimeSpan UtcOffset;
    int LastGameClientVersion = 0;
    bool IsNewMilestonePlayer = false;
    int SessionNum = 0;
    std::optional<std::string> Flag;
    // Not optional, unlike `Flag` above, so a profile has a printable name from the start.
    std::string Nickname = "NewPlayer";
    SocialAccountsData SocialAccounts;
    // A new profile stands at the first race while both lists of completed stages below are still
    // empty, so the current stage cannot be worked out from the lists alone.
    TutorialStage TutorialProgress = TutorialStage::FIRST_RACE;
    std::vector<TutorialStage> TutorialCompleteStages;
    std::vector<TutorialStage> TutorialRealCompleteStages;
    int TestDriveProgress = 0;
    int RewardedAdsTimesDay = 0;
    int AdsQuestCounter = 0;
    int DailyAdImpressionsCounter = 0;
    int AdsReplacedCrateMissionCounter = 0;
    int AdsDoubleRewardLeaguePointCounter = 0;
    DateTime RewardedAdsUpdated;
    bool TutorialCrate = false;
    int KeysSpent = 0;
    std::optional<std::string> PromoCar;
    DateTime StartTimePromoCar;
    std::optional<std::string> ActiveCarModel;
    DateTime PassiveCarRewardTimer;
    bool PassiveCarRewardTimerInitialized = false;
    // Read through `GetResource`, not with `operator[]`. For gold without an entry `GetResource`
    // stores 100 and returns it, while `operator[]` would insert 0; the entry would then exist and
    // the starting amount would no longer be given.
    std::map<std::string, int> Resources;
    std::vector<CarCardData> CarUpgradeCards;
    // Keyed by string, so there is one amount per key and a second prize under the same key has to
    // be added to the first. `ReservedFirstTimePrizes` is a list and can hold the same id twice.
    std::map<std::string, int> ReservedPrizes;
    /// A won tour mission's one-time prizes, saved with the win until its dialog pays them; what is
    /// left at the next start is paid then. Older saves have none.
    std::vector<Constants::ResourceItem> ReservedFirstTimePrizes;
    std::map<std::string, std::string> FirstBlueprintsPrice;
    bool IsRegenFuel = false;
    std::map<std::string, DateTime> ResourcesTimers;
    std::vector<BoosterData> Boosters;
    MarketData LeagueMarket;
    std::vector<ContractData> Contracts;
    DailyRewardData DailyReward;
    // The lower-case first letter belongs to the saved key, as it does for the other fields
    // spelled this way; changing the case changes the document.
    DateTime freeMarketItemTimer;
    std::map<std::string, int> LeagueCratesDispensingCounter;
    DateTime raceLeagueCupsLastRefreshTime;
    int raceLeagueCupsValue = -1;  ///< -1: not yet computed
    int TourLastChapter = 0;
    int TourLastMission = 0;
    int TourLastAnimationOpenChapter = 0;
    int TourLastAnimationOpenMission = 0;
    int TourLastAnimationCompleteChapter = 0;
    int TourLastAnimationCompleteMission = 0;
    std::vector<std::string> RaceMapUnlockSectors;
    std::vector<SelectRaceMapTokenData> RaceMapTokens;
    // Null until a token is set. Copying the profile copies the pointer, so both copies share one
    // token and a change through either shows in both; make a new object where a snapshot is
    // needed.
    std::shared_ptr<SelectRaceMapTokenData> LastRaceMapTokenData;
    // Also false while `LastRaceMapTokenData` is null, so by itself it does not tell a lost race
    // from none.
    bool LastRaceMapResult = false;
    std::optional<std::string> SettingsRaceOrigin;
    std::optional<std::string> SettingsComplexity;
    // -1 lies outside the range of an index, which leaves 0 free to mean the first entry; check
    // for it before indexing.
    int SettingsAutoLastRaceOriginIndex = -1;
    int SettingsAutoLastComplexityIndex = -1;
    int SettingsRaceButtonStartCounter = 0;
    std::optional<std::string> LastRaceOrigin;
    std::optional<std::string> LastComplexity;
    std::vector<std::string> UnlockedRaceOrigins;
    std::vector<std::string> ShownRaceOrigin;
    std::vector<MissionSponsoredData> MissionsSponsored;
    DateTime EventLuckyChipsLastDate;
    std::vector<int> EventLuckyChipsProgress;
    int DailyWinsTotal = 0;
    DateTime LastEventDailyUpdate;
    DateTime LastEventDailyWinsClaim;
    SeasonRecordsData SeasonRecords;
    int ChallengesProgress = 0;
    DateTime LastChallengeUpdate;
    std::vector<int> ChallengesComplete;
    std::map<std::string, ChampionshipSaveData> ChampionshipSave;
    std::optional<std::string> ChampionshipLastID;
    DateTime ChampionshipLastUpdate;
    // Three cases differ here: no set at all, a set without slots, and a set with slots of which
    // some are null. Check the outer optional first, then each slot.
    std::optional<CardSet> ChampionshipLastUCardsSet;
    PathToGloryData ChampionshipPathToGlory;
    DateTime newChampionshipDialogUpdate;
    int newSeason = 0;
    std::string CurrentTournamentID;
    DateTime LastTournamentUpdate;
    std::vector<TournamentData> SeriesTournaments;
    // Each rival carries its own `slot`, which need not match its position in the list; the vector
    // itself enforces neither three entries nor distinct slots.
    std::vector<PvpSlot> PvpSlots;
    DateTime PvpLastUpdate;
    // Shared like `LastRaceMapTokenData`: a copied profile points to the same rival, and the
    // rival's own `carData` is shared in turn.
    std::shared_ptr<PvpSlot> PvpLastSlot;
    int PvpWins = 0;
    std::vector<int> Codes;
    std::vector<TimeTasksData> TimeTasks;
    std::vector<TimeSlotsTasksData> TimeSlotsTasks;
    DateTime LeagueCrateDailyLastTimeOpen;
    CrateCrownData CrateCrown;
    std::vector<CrateSlotData> CrateSlots;
    std::vector<CrateStaticSlotData> CrateStaticSlots;
    int LeagueCratesNumber = 0;
    std::vector<int> ClaimedLeagueNonPeriodCrates;
    // Six track lists, each with a counter of the same prefix below. Nothing ties the two
    // together, so code that changes one has to keep the other in step.
    std::vector<std::string> TracksRace;
    std::vector<std::string> TracksGhostrun;
    std::vector<std::string> TracksTimestrial;
    std::vector<std::string> TracksDrag;
    std::vector<std::string> TracksDragnrace;
    std::vector<std::string> TracksDrift;
    int TracksRaceCounter = 0;
    int TracksGhostrunCounter = 0;
    int TracksTimestrialCounter = 0;
    int TracksDragCounter = 0;
    int TracksDragnraceCounter = 0;
    int TracksDriftCounter = 0;
    std::vector<MonoSeriesProgressData> MonoSeriesData;
    // One named record per kind of series, whereas `MonoSeriesData` above is a list whose entries
    // name their car. A new kind therefore needs a new field and a new key.
    SeriesProgressData SeriesDragNRace;
    SeriesProgressData SeriesTimeRaces;
    SeriesProgressData SeriesDragRaces;
    SeriesProgressData SeriesDriftRaces;
    SeriesProgressData SeriesCrowdRaces;
    SeriesProgressData SeriesDonuts;
    SeriesProgressData SeriesGhostRaces;
    SeriesProgressData SeriesBrakeRaces;
    int SeriesPrizePoolIndex = 0;
    int OldSeriesPrizePoolIndex = 0;
    // Same type as `ChampionshipPathToGlory` and `UserLevelPathToGlory`, but the claims are kept
    // apart: a prize claimed on one path does not count on another.
    PathToGloryData SeriesPathToGlory;
    int SeriesDonutsLastID = 0;
    PathToGloryData UserLevelPathToGlory;
    // `std::vector<bool>` packs its elements, so indexing gives a proxy and not a `bool&`; copy
    // the value into a `bool` to keep it.
    std::vector<bool> SeriesAutoraceResults;
    std::vector<SeriesCarRewardData> SeriesCarRewards;
    std::vector<TuningData> CarTunings;
    // A list, not a map: nothing here stops two entries with the same `Id`, so look for an
    // existing one before adding.
    std::vector<TrackRecordData> TrackRecord;
    BankData Bank;
    int NewCarsPerDayReceived = 0;
    DateTime NewCarsPerDayReceivedUpdated;
    std::vector<AchievementItem> Achievements;
    CrateQuestStateData CrateQuest;
    int PurchasesAmount = 0;
    DateTime LastPurchaseDate;
    DateTime LastAttemptShowRateUsDate;
    bool dontShowRateUsDialogs = false;
    DateTime LastViewedRewardedVideoDate;
};

NIGHTLANE_JSON_MAPPING(ProfileData);

}  // namespace DataModel
