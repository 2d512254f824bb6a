/** @file profile_data.cpp A new profile's stamps and the profile's field list. */
#include "profile/profile_data.h"

#include "engine/device_clock.h"

namespace DataModel {

// Sets up a new profile, hands out resource amounts with their starting values, and maps the whole
// profile to JSON. The constructor stamps the creation time and the device's UTC offset; a later
// read overwrites both if the document holds them. GetResource fills Resources as ids are first
// asked for, and the saved map then carries those amounts. Reading and writing share the one
// Fields list, so a member that is not named there is neither saved nor loaded.
ProfileData::ProfileData()
    : Created(DateTime::Now()), UtcOffset(TimeSpan::FromSeconds(engine::DeviceClock::UtcOffset().count())) {}

// Ids are compared exactly, case included, so "Gold" would start at 0 like any other id without a
// starting amount.
int ProfileData::StartingAmount(std::string_view resourceId) {
    if (resourceId == "gold") return kStartingGold;
    if (resourceId == "silver") return kStartingSilver;
    return 0;
}

// Asking for an unknown id also adds it to Resources, so even a plain look changes the profile and
// what is saved next. The amount comes back by value; changing the result does not change the
// balance.
int ProfileData::GetResource(std::string_view resourceId) {
    // An existing entry is left alone, even at 0, so a player who has spent all the gold is not
    // given the starting amount again. The 0 passed here is only a placeholder for a new entry.
    auto [it, added] = Resources.try_emplace(std::string(resourceId), 0);
    // Only a new entry gets the starting amount: the first call for "gold" stores and returns
    // kStartingGold, and later calls return whatever the map then holds.
    if (added) it->second = StartingAmount(resourceId);
    return it->second;
}

// One list serves both directions: FieldWriter appends each key with its value, FieldReader looks
// the key up and fills the member. The strings are the saved format, so renaming one makes older
// documents lose that value and fall back to the default. A new field needs no conversion, since a
// missing key leaves the member as constructed. The writer does not check for duplicates, so a key
// listed twice would appear twice in the document.
template <class V>
static void Fields(V& v, ProfileData& r) {
    // Members are filled one by one in the live record, so a strict read that throws at a later
    // field leaves the earlier ones already replaced.
    v("IsAcceptPrivacyPolicy", r.IsAcceptPrivacyPolicy);
    v("IdRelease", r.IdRelease);
    v("IdDebug", r.IdDebug);
    v("IsIAPOffers", r.IsIAPOffers);
    v("Analytics", r.Analytics);
    v("InterstitialAds", r.InterstitialAds);
    // A document without this key keeps the constructor's stamp, which is the moment the object
    // was built for reading, not the profile's real start.
    v("Created", r.Created);
    v("Updated", r.Updated);
    v("UtcOffsetUpdated", r.UtcOffsetUpdated);
    // Holds the offset from the document once read; the device's present offset survives only if
    // the key is missing.
    v("UtcOffset", r.UtcOffset);
    v("LastGameClientVersion", r.LastGameClientVersion);
    v("IsNewMilestonePlayer", r.IsNewMilestonePlayer);
    v("SessionNum", r.SessionNum);
    v("Flag", r.Flag);
    v("Nickname", r.Nickname);
    v("SocialAccounts", r.SocialAccounts);
    v("TutorialProgress", r.TutorialProgress);
    v("TutorialCompleteStages", r.TutorialCompleteStages);
    v("TutorialRealCompleteStages", r.TutorialRealCompleteStages);
    v("TestDriveProgress", r.TestDriveProgress);
    v("RewardedAdsTimesDay", r.RewardedAdsTimesDay);
    v("AdsQuestCounter", r.AdsQuestCounter);
    v("DailyAdImpressionsCounter", r.DailyAdImpressionsCounter);
    v("AdsReplacedCrateMissionCounter", r.AdsReplacedCrateMissionCounter);
    v("AdsDoubleRewardLeaguePointCounter", r.AdsDoubleRewardLeaguePointCounter);
    v("RewardedAdsUpdated", r.RewardedAdsUpdated);
    v("TutorialCrate", r.TutorialCrate);
    v("KeysSpent", r.KeysSpent);
    v("PromoCar", r.PromoCar);
    v("StartTimePromoCar", r.StartTimePromoCar);
    v("ActiveCarModel", r.ActiveCarModel);
    v("PassiveCarRewardTimer", r.PassiveCarRewardTimer);
    v("PassiveCarRewardTimerInitialized", r.PassiveCarRewardTimerInitialized);
    // The saved map replaces the one in memory as a whole. Ids that it lacks get their starting
    // amount on the next GetResource: a document holding only "silver" at 0 keeps silver at 0 but
    // gives kStartingGold for gold. The same happens to an entry that a lenient read has dropped.
    v("Resources", r.Resources);
    v("CarUpgradeCards", r.CarUpgradeCards);
    v("ReservedPrizes", r.ReservedPrizes);
    v("ReservedFirstTimePrizes", r.ReservedFirstTimePrizes);
    v("FirstBlueprintsPrice", r.FirstBlueprintsPrice);
    v("IsRegenFuel", r.IsRegenFuel);
    v("ResourcesTimers", r.ResourcesTimers);
    v("Boosters", r.Boosters);
    v("LeagueMarket", r.LeagueMarket);
    v("Contracts", r.Contracts);
    v("DailyReward", r.DailyReward);
    // The small first letter is part of the saved key, here and in the other keys spelled that
    // way, so evening out the spelling would cut them off from existing documents.
    v("freeMarketItemTimer", r.freeMarketItemTimer);
    v("LeagueCratesDispensingCounter", r.LeagueCratesDispensingCounter);
    v("raceLeagueCupsLastRefreshTime", r.raceLeagueCupsLastRefreshTime);
    v("raceLeagueCupsValue", r.raceLeagueCupsValue);
    v("TourLastChapter", r.TourLastChapter);
    v("TourLastMission", r.TourLastMission);
    v("TourLastAnimationOpenChapter", r.TourLastAnimationOpenChapter);
    v("TourLastAnimationOpenMission", r.TourLastAnimationOpenMission);
    v("TourLastAnimationCompleteChapter", r.TourLastAnimationCompleteChapter);
    v("TourLastAnimationCompleteMission", r.TourLastAnimationCompleteMission);
    v("RaceMapUnlockSectors", r.RaceMapUnlockSectors);
    v("RaceMapTokens", r.RaceMapTokens);
    v("LastRaceMapTokenData", r.LastRaceMapTokenData);
    v("LastRaceMapResult", r.LastRaceMapResult);
    v("SettingsRaceOrigin", r.SettingsRaceOrigin);
    v("SettingsComplexity", r.SettingsComplexity);
    v("SettingsAutoLastRaceOriginIndex", r.SettingsAutoLastRaceOriginIndex);
    v("SettingsAutoLastComplexityIndex", r.SettingsAutoLastComplexityIndex);
    v("SettingsRaceButtonStartCounter", r.SettingsRaceButtonStartCounter);
    v("LastRaceOrigin", r.LastRaceOrigin);
    v("LastComplexity", r.LastComplexity);
    v("UnlockedRaceOrigins", r.UnlockedRaceOrigins);
    v("ShownRaceOrigin", r.ShownRaceOrigin);
    v("MissionsSponsored", r.MissionsSponsored);
    v("EventLuckyChipsLastDate", r.EventLuckyChipsLastDate);
    v("EventLuckyChipsProgress", r.EventLuckyChipsProgress);
    v("DailyWinsTotal", r.DailyWinsTotal);
    v("LastEventDailyUpdate", r.LastEventDailyUpdate);
    v("LastEventDailyWinsClaim", r.LastEventDailyWinsClaim);
    v("SeasonRecords", r.SeasonRecords);
    v("ChallengesProgress", r.ChallengesProgress);
    v("LastChallengeUpdate", r.LastChallengeUpdate);
    v("ChallengesComplete", r.ChallengesComplete);
    v("ChampionshipSave", r.ChampionshipSave);
    v("ChampionshipLastID", r.ChampionshipLastID);
    v("ChampionshipLastUpdate", r.ChampionshipLastUpdate);
    v("ChampionshipLastUCardsSet", r.ChampionshipLastUCardsSet);
    v("ChampionshipPathToGlory", r.ChampionshipPathToGlory);
    v("newChampionshipDialogUpdate", r.newChampionshipDialogUpdate);
    v("newSeason", r.newSeason);
    v("CurrentTournamentID", r.CurrentTournamentID);
    v("LastTournamentUpdate", r.LastTournamentUpdate);
    v("SeriesTournaments", r.SeriesTournaments);
    v("PvpSlots", r.PvpSlots);
    v("PvpLastUpdate", r.PvpLastUpdate);
    v("PvpLastSlot", r.PvpLastSlot);
    v("PvpWins", r.PvpWins);
    v("Codes", r.Codes);
    v("TimeTasks", r.TimeTasks);
    v("TimeSlotsTasks", r.TimeSlotsTasks);
    v("LeagueCrateDailyLastTimeOpen", r.LeagueCrateDailyLastTimeOpen);
    v("CrateCrown", r.CrateCrown);
    v("CrateSlots", r.CrateSlots);
    v("CrateStaticSlots", r.CrateStaticSlots);
    v("LeagueCratesNumber", r.LeagueCratesNumber);
    v("ClaimedLeagueNonPeriodCrates", r.ClaimedLeagueNonPeriodCrates);
    v("TracksRace", r.TracksRace);
    v("TracksGhostrun", r.TracksGhostrun);
    v("TracksTimestrial", r.TracksTimestrial);
    v("TracksDrag", r.TracksDrag);
    v("TracksDragnrace", r.TracksDragnrace);
    v("TracksDrift", r.TracksDrift);
    v("TracksRaceCounter", r.TracksRaceCounter);
    v("TracksGhostrunCounter", r.TracksGhostrunCounter);
    v("TracksTimestrialCounter", r.TracksTimestrialCounter);
    v("TracksDragCounter", r.TracksDragCounter);
    v("TracksDragnraceCounter", r.TracksDragnraceCounter);
    v("TracksDriftCounter", r.TracksDriftCounter);
    v("MonoSeriesData", r.MonoSeriesData);
    v("SeriesDragNRace", r.SeriesDragNRace);
    v("SeriesTimeRaces", r.SeriesTimeRaces);
    v("SeriesDragRaces", r.SeriesDragRaces);
    v("SeriesDriftRaces", r.SeriesDriftRaces);
    v("SeriesCrowdRaces", r.SeriesCrowdRaces);
    v("SeriesDonuts", r.SeriesDonuts);
    v("SeriesGhostRaces", r.SeriesGhostRaces);
    v("SeriesBrakeRaces", r.SeriesBrakeRaces);
    v("SeriesPrizePoolIndex", r.SeriesPrizePoolIndex);
    v("OldSeriesPrizePoolIndex", r.OldSeriesPrizePoolIndex);
    v("SeriesPathToGlory", r.SeriesPathToGlory);
    v("SeriesDonutsLastID", r.SeriesDonutsLastID);
    v("UserLevelPathToGlory", r.UserLevelPathToGlory);
    v("SeriesAutoraceResults", r.SeriesAutoraceResults);
    v("SeriesCarRewards", r.SeriesCarRewards);
    v("CarTunings", r.CarTunings);
    v("TrackRecord", r.TrackRecord);
    v("Bank", r.Bank);
    v("NewCarsPerDayReceived", r.NewCarsPerDayReceived);
    v("NewCarsPerDayReceivedUpdated", r.NewCarsPerDayReceivedUpdated);
    v("Achievements", r.Achievements);
    v("CrateQuest", r.CrateQuest);
    v("PurchasesAmount", r.PurchasesAmount);
    v("LastPurchaseDate", r.LastPurchaseDate);
    v("LastAttemptShowRateUsDate", r.LastAttemptShowRateUsDate);
    v("dontShowRateUsDialogs", r.dontShowRateUsDialogs);
    v("LastViewedRewardedVideoDate", r.LastViewedRewardedVideoDate);
}

// Defines the to_json and from_json that Codec calls when a profile is a value inside another
// record, list or map. They reach the Fields list above through WriteRecord and ReadRecord, which
// find it by the namespace of its argument, so the list has to stay in DataModel.
NIGHTLANE_JSON_RECORD(ProfileData)

}  // namespace DataModel
