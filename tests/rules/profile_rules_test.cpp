/** @file profile_rules_test.cpp Validation and wipes, the asynchronous save, quests, missions, bonus codes, race unlocks and the level-up check. */
#include <gtest/gtest.h>

#include "career/user_profile_extensions_validate.h"
#include "profile/security_utils.h"
#include "profile/serialize_extensions.h"
#include "profile/user_profile_extensions_progress.h"
#include "profile/user_profile_extensions_resources.h"
#include "profile/user_profile_extensions_save.h"
#include "rules_fixture.h"
#include "services/user_profile_extensions_dialogs.h"
#include "state/global_settings.h"

using namespace rules_test;
using namespace UserProfileExtensions;

namespace {

// Runs the profile rules on the fixture's user and checks what they leave in the profile, which
// bus events they raise and what they log. Several rules write while they answer: Validate repairs
// fields and saves, IsRaceUnlocked records an opened race kind, and CheckOnNewLevel uses up the
// stored gain. Many bodies walk a table of cases over one user, so the loops set back the state
// their rule touches, except where a later row builds on an earlier one, as with the bonus codes.
// Limits such as the 04:00 day start and the season length come from BaseConfig.
class ProfileRules : public RulesTest {
protected:
    // Health and fuel match the 100 and 10 that BaseConfig gives its cars.
    void Own(const std::string& model) {
        auto car = std::make_shared<DataModel::CarData>();
        car->Id = model + "_1";
        car->Model = model;
        car->Health = 100;
        car->Fuel = 10;
        user->Cars.push_back(car);
    }
};

TEST_F(ProfileRules, ValidationWipesOnlyProfilesOlderThanTheOldestSupportedVersion) {
    struct Case {
        const char* name;
        int stored;
        int running;
        bool wiped;
        int versionAfter;
    };
    // A wipe depends on wipeGameClientVersion, 100, and not on the running version: 149 under a
    // running 150 is kept and moved up to 150, while 99 is wiped. A newer stored version stays, so
    // 160 is not lowered to 150.
    const Case cases[] = {
        {"same version", 150, 150, false, 150},
        {"one behind, still supported", 149, 150, false, 150},
        {"older than wipeGameClientVersion 100", 99, 150, true, 150},
        {"newer than the game", 160, 150, false, 160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new ProfileData drops what the previous row left, together with the offset and
        // creation time set by the fixture's constructor. P() follows the pointer on each call, so
        // the lines below reach the new object.
        user->UserProfileData = std::make_shared<DataModel::ProfileData>();
        user->Cars.clear();
        Own("car_c");
        P().LastGameClientVersion = c.stored;
        P().IdRelease = "rel-1";
        P().IdDebug = "dbg-1";
        P().SocialAccounts.GPGsId = "gp-1";
        P().Nickname = "Racer";
        P().Resources["gold"] = 7;
        Validate(*user, c.running);
        EXPECT_EQ(P().LastGameClientVersion, c.versionAfter);
        EXPECT_EQ(P().Nickname, c.wiped ? "NewPlayer" : "Racer");
        EXPECT_EQ(P().IdRelease, "rel-1") << "the server identity survives a wipe";
        EXPECT_EQ(P().IdDebug, "dbg-1");
        EXPECT_EQ(P().SocialAccounts.GPGsId, "gp-1");
        EXPECT_EQ(P().Flag, "RU");
        if (c.wiped) {
            // A wiped profile gets the built-in starting silver plus the 3000 from
            // ResourcesDefault. Gold has no row in that table, so it stays at the built-in amount.
            EXPECT_EQ(Held("silver"), DataModel::ProfileData::kStartingSilver + 3000);
            EXPECT_EQ(Held("gold"), DataModel::ProfileData::kStartingGold);
            ASSERT_EQ(user->Cars.size(), 1u);
            EXPECT_EQ(user->Cars[0]->Model, "car_d") << "the first car of the configuration";
            EXPECT_TRUE(user->Cars[0]->IsActive);
            EXPECT_EQ(P().ActiveCarModel, "car_d");
        } else {
            EXPECT_EQ(Held("gold"), 7);
            ASSERT_EQ(user->Cars.size(), 1u);
            EXPECT_EQ(user->Cars[0]->Model, "car_c");
        }
    }
}

TEST_F(ProfileRules, ValidationRemovesUnknownResourcesButNeverAgainstAnEmptyTable) {
    EventCounter events({"SAVE_GAME"});
    // With a current stamp the daily counter has nothing to reset, so the one save counted below
    // comes from dropping old_coin.
    P().NewCarsPerDayReceivedUpdated = Now();
    P().Resources = {{"gold", 5}, {"old_coin", 40}};
    Validate(*user, P().LastGameClientVersion);
    EXPECT_EQ(P().Resources.count("old_coin"), 0u);
    EXPECT_EQ(P().Resources.at("gold"), 5);
    EXPECT_TRUE(Logged("old_coin"));
    EXPECT_EQ(events["SAVE_GAME"], 1);

    auto doc = BaseConfig();
    // Measured against an empty table, every held resource would be unknown and the profile would
    // lose them all. Offers, Codes and CarUpgradeCards are taken out as well, since their rows
    // name resources.
    doc["Resources"] = json::array();
    doc["ResourcesRecharge"] = json::array();
    doc["ResourcesDefault"] = json::array();
    doc.erase("Offers");
    doc.erase("Codes");
    doc.erase("CarUpgradeCards");
    Use(doc);
    P().Resources["old_coin"] = 40;
    Validate(*user, P().LastGameClientVersion);
    EXPECT_EQ(P().Resources.count("old_coin"), 1u);
}

TEST_F(ProfileRules, AmountsThatNeverGoBelowZeroAreReadAsZeroAndADiscountIsKeptWithin0To1) {
    EventCounter events({"SAVE_GAME"});
    P().NewCarsPerDayReceivedUpdated = Now();
    P().Resources = {{"gold", -5}, {"silver", 700}};
    DataModel::ContractData contract;
    contract.contractId = 3;
    contract.sum = -100;
    P().Contracts = {contract};
    DataModel::MarketItem crate;
    crate.MarketType = "cards";
    crate.ResourceId = "crate_market1";
    crate.PriceId = "gold";
    crate.PriceAmount = 25;
    // The final price is the amount times one minus the discount. Unlimited, -3 would give 25 * 4
    // = 100 and 1.5 would give 25 * -0.5 = -12.5; kept within 0 to 1 they give 25 and 0. The valid
    // 0.5 makes 12.5, which comes out as 12.
    crate.PriceDiscount = -3;
    DataModel::MarketItem over = crate;
    over.PriceDiscount = 1.5f;
    DataModel::MarketItem halved = crate;
    halved.PriceDiscount = 0.5f;
    P().LeagueMarket.Items = {crate, over, halved};
    P().ReservedPrizes = {{"pvp_points", -5}, {"league_rating_points", -12}};
    Validate(*user, P().LastGameClientVersion);

    EXPECT_EQ(P().Resources.at("gold"), 0);
    EXPECT_EQ(P().Resources.at("silver"), 700);
    EXPECT_EQ(P().Contracts.at(0).sum, 0);
    EXPECT_EQ(P().LeagueMarket.Items.at(0).PriceFinal(), 25) << "not 100";
    EXPECT_EQ(P().LeagueMarket.Items.at(1).PriceFinal(), 0) << "not -13";
    EXPECT_EQ(P().LeagueMarket.Items.at(2).PriceFinal(), 12);
    // What play itself writes below 0 is left as it stands.
    EXPECT_EQ(P().ReservedPrizes.at("pvp_points"), -5);
    EXPECT_EQ(P().ReservedPrizes.at("league_rating_points"), -12);
    EXPECT_TRUE(Logged("resource gold holds -5: read as 0"));
    EXPECT_TRUE(Logged("the sum of contract 3 holds -100: read as 0"));
    EXPECT_TRUE(Logged("the discount of market item 0 is -3"));
    // Four values are corrected in this pass, yet the profile is saved once.
    EXPECT_EQ(events["SAVE_GAME"], 1);
}

TEST_F(ProfileRules, TheFirstValidationOfADayResetsTheNewCarCounterAndSaves) {
    EventCounter events({"SAVE_GAME"});
    P().Flag = "RU";
    P().NewCarsPerDayReceived = 2;
    // The clock stands at 12:00, so a day start lies between this stamp and now. The first call
    // must also renew the stamp, or the second one would clear the counter again.
    P().NewCarsPerDayReceivedUpdated = Utc(2024, 3, 5, 3, 59);  // before today's 04:00 reset
    Validate(*user, P().LastGameClientVersion);
    EXPECT_EQ(P().NewCarsPerDayReceived, 0);
    EXPECT_EQ(events["SAVE_GAME"], 1);
    P().NewCarsPerDayReceived = 1;
    Validate(*user, P().LastGameClientVersion);
    EXPECT_EQ(P().NewCarsPerDayReceived, 1);
    EXPECT_EQ(events["SAVE_GAME"], 1) << "nothing changed, nothing saved";
}

// Null day 1 January 2024, four-week seasons, clock at 5 March 2024: season 3 is in force.
TEST_F(ProfileRules, ASeasonTheClockCannotHaveReachedIsResetAsANewPlayersOnce) {
    struct Case {
        const char* name;
        int lastUpdated;
        std::vector<int> participated;
        bool reset;
    };
    // 5 March is 64 days after the null day, and 64 / 28 gives 2 full seasons, hence number 3. A
    // higher number in LastUpdated or in a participation list resets the records, even 4, while
    // older numbers are kept.
    const Case cases[] = {
        {"the season in force", 3, {1, 2, 3}, false},
        {"an older season", 2, {2}, false},
        {"the next season", 4, {}, true},
        {"the number of the misread null day", 26413, {26413}, true},
        {"only a participation list", 3, {3, 26413}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log entries are counted per row, so those of the previous row have to go.
        Console::Clear();
        Own("car_c");
        P().Flag = "RU";
        P().Nickname = "Racer";
        P().Resources["gold"] = 7;
        P().SeasonRecords = {};
        P().SeasonRecords.LastUpdated = c.lastUpdated;
        P().SeasonRecords.PvpParticipated = c.participated;
        P().SeasonRecords.ExperienceParticipated = c.participated;
        // A copy of the profile, not a reference, so it still holds the records as they were
        // before validation.
        auto before = *user->UserProfileData;
        Validate(*user, P().LastGameClientVersion);
        // The second call must find nothing left to reset, which is why the count below is 1 and
        // not 2.
        Validate(*user, P().LastGameClientVersion);
        int logged = 0;
        for (const auto& e : Console::GetFullConsoleLog()) logged += e.Text.find("season records") != std::string::npos;
        EXPECT_EQ(logged, c.reset ? 1 : 0);
        if (c.reset) {
            EXPECT_EQ(P().SeasonRecords, DataModel::SeasonRecordsData{});
            // For a reset row the expected records become a new player's, so the comparison after
            // the block serves both outcomes.
            before.SeasonRecords = {};
        }
        EXPECT_EQ(P().SeasonRecords, before.SeasonRecords);
        EXPECT_EQ(P().Nickname, "Racer");
        EXPECT_EQ(Held("gold"), 7);
        user->Cars.clear();
    }
}

TEST_F(ProfileRules, TheAsynchronousSaveWritesTheProfileAsItWasWhenCalled) {
    GlobalSettings::Initialize();
    P().Nickname = "Before";
    SaveProfileTask task = SaveProfileAsync(user);
    P().Nickname = "After";  // the game goes on while the worker writes
    while (!task.IsCompleted()) Advance(1.0 / 30);
    // The result tests false although the file is written and read back below, so it must not be
    // taken as a success flag.
    EXPECT_FALSE(task.Result());
    const auto text = SecurityUtils::DecryptSave(GlobalSettings::PATH_SAVE_PROFILE);
    ASSERT_TRUE(text);
    const auto saved = SerializeExtensions::Deserialize<UserSaveData>(*text);
    ASSERT_TRUE(saved && saved->UserProfileData);
    EXPECT_EQ(saved->UserProfileData->Nickname, "Before");
    // The stamp holds whole seconds and equals the time of the call, even though the frames run
    // while waiting move the game clock on.
    EXPECT_EQ(saved->UserProfileData->Updated.Ticks % TimeSpan::TicksPerSecond, 0);
    EXPECT_EQ(saved->UserProfileData->Updated, Utc(2024, 3, 5, 12));
}

TEST_F(ProfileRules, CrateQuestsAreToppedUpAtTheFrontCyclingOverTheTable) {
    struct Case {
        const char* name;
        int held;
        int next;
        int add;
        std::vector<int> ids;
        int nextAfter;
    };
    // quest_counter_max is 3 and the table has ids 1 to 4. New quests enter one at a time at the
    // front: from index 4 first 4, then after the wrap 1, which gives {1, 4} with 2 up next. With
    // two held there is room for just one of the five asked for.
    const Case cases[] = {
        {"two held, five to add, at most three", 2, 1, 5, {1, 90, 91}, 2},
        {"the index wraps after the last id", 0, 4, 2, {1, 4}, 2},
        {"an index below the first id starts there", 0, -3, 1, {1}, 2},
        {"already full", 3, 2, 1, {90, 91, 92}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        P().CrateQuest = {};
        // Ids from 90 are not in the Quests table, so held quests stand out from added ones.
        // Topping up keeps them, in their order, behind the new ones.
        for (int i = 0; i < c.held; ++i) P().CrateQuest.Quests.push_back({90 + i, 0});
        P().CrateQuest.QuestNextIndex = c.next;
        ValidateQuests(*user, c.add);
        std::vector<int> ids;
        for (const auto& q : P().CrateQuest.Quests) ids.push_back(q.Id);
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(P().CrateQuest.QuestNextIndex, c.nextAfter);
    }
}

TEST_F(ProfileRules, AnEmptyQuestTableAddsNothing) {
    auto doc = BaseConfig();
    // Without rows there is no first or last id to wrap between, so the call has to stop before it
    // starts cycling.
    doc["Quests"] = json::array();
    Use(doc);
    ValidateQuests(*user, 3);
    EXPECT_TRUE(P().CrateQuest.Quests.empty());
    EXPECT_TRUE(Logged("Quests table is empty"));
}

TEST_F(ProfileRules, SponsoredMissionsAdvanceByTheirAction) {
    struct Case {
        const char* action;
        float start;
        bool won;
        float delta;
        float after;
    };
    // The action decides what counts. A lost race still advances finish, leaves win at 4 and sets
    // win_in_a_row back to 0. Drift adds its delta, 10 + 250.5 = 260.5. For no_collision a delta
    // of 0 is the good result and adds 1, while a delta of 3 adds nothing.
    const Case cases[] = {
        {"finish", 1, false, 1, 2},      {"drift", 10, true, 250.5f, 260.5f}, {"no_collision", 2, true, 0, 3},
        {"no_collision", 2, true, 3, 2}, {"win", 4, false, 1, 4},             {"win", 4, true, 1, 5},
        {"win_in_a_row", 4, false, 1, 0}, {"win_in_a_row", 4, true, 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + (c.won ? " won" : " lost"));
        DataModel::MissionSponsoredData mission;
        mission.raceType = "drag";
        mission.action = c.action;
        mission.progress = c.start;
        P().MissionsSponsored = {mission};
        UpdateMissionSponsoredDeltaProgress(P(), RaceOrigin::DragRacers, c.won, c.action, c.delta);
        EXPECT_FLOAT_EQ(P().MissionsSponsored[0].progress, c.after);
        UpdateMissionSponsoredDeltaProgress(P(), RaceOrigin::TimeTrials, true, c.action, 100);
        EXPECT_FLOAT_EQ(P().MissionsSponsored[0].progress, c.after) << "another race kind's mission";
    }
}

TEST_F(ProfileRules, BonusCodes) {
    struct Case {
        const char* name;
        DateTime now;
        const char* code;
        bool applied;
        const char* warning;
    };
    // The rows share one profile and run in order: the fourth is refused because the third has
    // used code 2024. A code ends as its date begins, so 4 March 23:59:59 is still in time for
    // 5-3-2024. Code 777 has an empty date and is accepted at midnight on the 5th.
    const Case cases[] = {
        {"not a number", Utc(2024, 3, 4, 12), "20x24", false, "Code not found!"},
        {"unknown", Utc(2024, 3, 4, 12), "1234", false, "Code not found!"},
        {"the day before it expires", Utc(2024, 3, 4, 23, 59, 59), "2024", true, "The code is applied!"},
        {"used twice", Utc(2024, 3, 4, 23, 59, 59), "2024", false, "Code already used!"},
        {"expired at the start of its day", Utc(2024, 3, 5, 0, 0, 0), "777", true, "The code is applied!"},
    };
    P().Resources["gold"] = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetClock(c.now);
        // A message left by an earlier row could otherwise satisfy the check.
        Console::Clear();
        EXPECT_EQ(CheckCode(*user, c.code), c.applied);
        EXPECT_TRUE(Logged(c.warning));
    }
    // 50 from code 2024, granted once, and 5 from code 777. The profile records the row ids 1 and
    // 2, not the codes typed in.
    EXPECT_EQ(Held("gold"), 55);
    EXPECT_EQ(P().Codes, (std::vector<int>{1, 2}));

    // With the list of used codes empty, the date is what causes the refusal.
    P().Codes.clear();
    SetClock(Utc(2024, 3, 5, 0, 0, 0));
    EXPECT_FALSE(CheckCode(*user, "2024")) << "expires 5-3-2024";
    EXPECT_EQ(Held("gold"), 55);

    // Dates are read as day-month-year or as an ISO time stamp. An empty text gives the largest
    // date, so it never expires, while 31 February and plain words give no value. A caller has to
    // keep those two outcomes apart.
    EXPECT_EQ(ParseCodeDate("5-3-2024"), Utc(2024, 3, 5));
    EXPECT_EQ(ParseCodeDate("").value().Ticks, DateTime::MaxTicks);
    EXPECT_EQ(ParseCodeDate("2030-01-01T00:00:00Z"), Utc(2030, 1, 1));
    EXPECT_FALSE(ParseCodeDate("31-2-2024"));
    EXPECT_FALSE(ParseCodeDate("soon"));
}

TEST_F(ProfileRules, ARaceKindReachedOnceStaysOpen) {
    P().Resources["league_rating_points"] = 40;
    // Asking also writes: a kind found open is added to UnlockedRaceOrigins, so the later drop to
    // 0 points does not close it. The refusal at 40 points adds nothing.
    EXPECT_FALSE(IsRaceUnlocked(*user, RaceOrigin::TimeTrials)) << "50 needed";
    EXPECT_TRUE(IsRaceUnlocked(*user, RaceOrigin::CrowdRaces)) << "race_unlockCups is 0";
    P().Resources["league_rating_points"] = 60;
    EXPECT_TRUE(IsRaceUnlocked(*user, RaceOrigin::TimeTrials));
    P().Resources["league_rating_points"] = 0;
    EXPECT_TRUE(IsRaceUnlocked(*user, RaceOrigin::TimeTrials));
    // The names stand in the order in which the kinds were first found open.
    EXPECT_EQ(P().UnlockedRaceOrigins, (std::vector<std::string>{"CrowdRaces", "TimeTrials"}));
    EXPECT_EQ(GetRaceUnlockLevel(*user, RaceOrigin::Tournament), 5);
    EXPECT_EQ(GetRaceUnlockRating(*user, RaceOrigin::GhostRaces), 0) << "no ghostrun_unlockCups constant";
}

TEST_F(ProfileRules, TheLevelUpCheckConsumesTheGainAndAnswersOnlyForANewLevel) {
    struct Case {
        int xpBefore;
        int gained;
        bool silent;
        bool levelUp;
    };
    // Levels start at 0, 300 and 720.
    const Case cases[] = {{0, 299, false, false}, {0, 300, false, true}, {250, 500, true, false}, {700, 19, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gained);
        // xp holds the total after the gain, so the level before has to come from the total less
        // the gain. 0 + 299 stays below 300 and 700 + 19 below 720. 250 + 500 = 750 passes both
        // limits, but the silent call opens nothing.
        P().Resources["xp"] = c.xpBefore + c.gained;
        user->NewPlayerExperience = c.gained;
        // No UI here: the dialog's opening shows as the UI controller's missing-instance warning.
        testing_support::LogCapture log;
        EXPECT_EQ(CheckOnNewLevel(c.silent), nullptr);
        // The gain is used up by silent calls and by calls without a new level too, so one gain is
        // not answered twice.
        EXPECT_EQ(user->NewPlayerExperience, 0);
        bool opened = false;
        for (const auto& e : log.entries) opened |= e.text.find("UiController") != std::string::npos;
        EXPECT_EQ(opened, c.levelUp);
    }
    user->NewPlayerExperience = 0;
    EXPECT_EQ(CheckOnNewLevel(false), nullptr);
}

TEST_F(ProfileRules, AchievementsExistOnlyForConfiguredIds) {
    EventCounter events({"ACHIEVEMENT_UPDATED"});
    UpdateAchievementsDeltaProgress(P(), "unknown", 1);
    // Neither an id missing from the configuration nor a change of 0 creates an entry.
    UpdateAchievementsDeltaProgress(P(), "win_total", 0);
    EXPECT_TRUE(P().Achievements.empty());
    UpdateAchievementsDeltaProgress(P(), "win_total", 2);
    UpdateAchievementsFinalProgress(P(), "win_total", 2);
    // Unlike a delta of 0, a final value of 0 does create the entry, hence the two items below.
    UpdateAchievementsFinalProgress(P(), "cars", 0);
    ASSERT_EQ(P().Achievements.size(), 2u);
    EXPECT_EQ(P().Achievements[0].Progress, 2);
    EXPECT_EQ(events["ACHIEVEMENT_UPDATED"], 2) << "an unchanged value and a new item at its old value";
}

}  // namespace
