/** @file crate_slots_utils_test.cpp The crate slots' opening cost and free index, the crate queue, the crown crate's rating, and the league crate averages with their per-cent gain over the first league. */
#include <gtest/gtest.h>

#include <fstream>

#include "common/engine_fixture.h"
#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "economy/crate_slots_utils.h"
#include "economy/crates_loot_info_item_context.h"
#include "profile/crate_data.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "state/global_data.h"

namespace {

// Holds no configuration of its own: each test first calls Use with the crates it needs, because
// the averages are computed from the global configuration.
class CrateSlotsUtilsTest : public testing_support::GlobalsTest {
protected:
    static nlohmann::json Crate(int league, int cards, int money) {
        return {{"leagueIndex", league}, {"type", "silver"}, {"id", "crate_silver"}, {"cardsTotalAmount", cards}, {"money", money}};
    }
    // Replaces the global configuration with one whose only table is the given crate list, so
    // nothing from an earlier call is left in the averages.
    void Use(const nlohmann::json& crates) { GlobalData::Configurations = Configurations::Load(nlohmann::json{{"LeagueCrates", crates}}.dump()); }
};

// A player in league 2 of three, at a fixed game time, with the saves counted.
class CrateSlotRulesTest : public testing_support::GlobalsTest {
protected:
    // The profile is created before Profile() is first used, since that helper dereferences it. A
    // rating of 350 lies between the 300 and 900 thresholds, which puts the player in league 2.
    // Both leagues 1 and 2 get crates a, b and c of 3600 seconds, so a result ending in "_2"
    // proves that the league was taken into account. The tutorial crate exists in league 3 only.
    CrateSlotRulesTest() {
        GameDateTime::Initialize(*DateTime::FromParts(2026, 3, 10, 12, 0, 0, DateTimeKind::Utc));
        GlobalData::UserProfile = std::make_shared<UserData>();
        Profile().Resources["league_rating_points"] = 350;
        EventManager::AddEventListener("SAVE_GAME", Saves());
        doc = {{"League", {{{"index", 1}, {"ratingMin", 0}}, {{"index", 2}, {"ratingMin", 300}}, {{"index", 3}, {"ratingMin", 900}}}},
               {"Boosters", {{{"id", "booster_crate_time"}, {"duration", 7200}, {"value", 2}}}},
               {"Constants", {{{"id", "gold_for_opening_per_min"}, {"value", "0.5"}}}},
               {"LeagueCrates", nlohmann::json::array()}};
        for (int league : {1, 2})
            for (const char* type : {"a", "b", "c"})
                Crate(league, type, 3600);
        Crate(3, "tutorial", 0);
        Load();
    }
    // The handler captures this fixture, so it must be removed before the fixture dies. Saves()
    // builds a new handler on each call, and the shared key of this and 0 ties the removal to the
    // one added in the constructor.
    ~CrateSlotRulesTest() override { EventManager::RemoveEventListener("SAVE_GAME", Saves()); }
    Events::EventHandler Saves() {
        return Events::EventHandler::Keyed(this, 0, [this](Events::Event&) { ++saves; });
    }
    void Crate(int league, const std::string& type, int seconds) {
        doc["LeagueCrates"].push_back({{"leagueIndex", league}, {"type", type}, {"id", "crate_" + type + "_" + std::to_string(league)},
                                       {"timeToUnlock", seconds}, {"resourceId", "crate_" + type}});
    }
    // Changes the row with this id, or appends one if there is none, so the table never gets two
    // rows for the same constant. Either way the configuration is reloaded before returning.
    void Constant(const std::string& id, const std::string& value) {
        auto& list = doc["Constants"];
        for (auto& row : list)
            if (row["id"] == id) {
                row["value"] = value;
                return Load();
            }
        list.push_back({{"id", id}, {"value", value}});
        Load();
    }
    // Replaces the whole queue. Rows are numbered from 1 in the order given, and those numbers are
    // what LeagueCratesNumber and ClaimedLeagueNonPeriodCrates refer to.
    void Queue(const std::vector<std::pair<std::string, bool>>& rows) {
        doc["LeagueCratesQueue"] = nlohmann::json::array();
        for (const auto& [type, period] : rows)
            doc["LeagueCratesQueue"].push_back({{"n", doc["LeagueCratesQueue"].size() + 1}, {"type", type}, {"period", period}});
        Load();
    }
    // Only the configuration is rebuilt. The profile keeps its queue counter, claimed rows and
    // boosters, so a test can change the tables in the middle of a run.
    void Load() { GlobalData::Configurations = Configurations::Load(doc.dump()); }
    static DataModel::ProfileData& Profile() { return *GlobalData::Profile(); }
    static DataModel::CrateSlotData Slot(const std::string& id, int index = 0) {
        DataModel::CrateSlotData slot;
        slot.Id = id;
        slot.slotIndex = index;
        return slot;
    }
    // The start is the current game time, so the booster has its full 7200 seconds ahead of it and
    // counts as active in the cost checks.
    void ActivateTimeBooster() {
        DataModel::BoosterData booster;
        booster.Id = "booster_crate_time";
        booster.Started = booster.LastUpdate = GameDateTime::UtcNow();
        Profile().Boosters.push_back(booster);
    }
    // Counts over the whole console log, so the numbers add up within a test unless Console::Clear
    // is called in between.
    static int Warnings(const std::string& part) {
        int found = 0;
        for (const auto& entry : Console::GetFullConsoleLog())
            found += entry.LogType == ConsoleLogType::Warning && entry.Text.find(part) != std::string::npos;
        return found;
    }

    // Source text of the configuration. An edit has no effect on the code under test until Load()
    // is called.
    nlohmann::json doc;
    int saves = 0;
};

// The crate takes 3600 seconds, which is 60 minutes at 0.5 and so costs 30. An active booster of
// value 2 halves that to 15.
TEST_F(CrateSlotRulesTest, AClosedCrateCostsTheRateTimesItsMinutesAndTheTimeBoosterDividesThem) {
    const auto closed = Slot("crate_a_2");
    EXPECT_EQ(CrateSlotsUtils::GetOpeningCost(closed), 30);
    EXPECT_EQ(CrateSlotsUtils::GetOpeningCost(closed, 1800), 15) << "a time handed in is taken as it is";
    ActivateTimeBooster();
    EXPECT_EQ(CrateSlotsUtils::GetOpeningCost(closed), 15);
    // A built-in sized case that binary fractions would round up: 0.1 a minute for three hours.
    Constant("gold_for_opening_per_min", "0.1");
    // The booster is still active here, yet 180 minutes at 0.1 give 18 and not 9: the booster
    // divides only the time read from the crate's row, not one passed by the caller.
    EXPECT_EQ(CrateSlotsUtils::GetOpeningCost(closed, 3 * 3600), 18);
}

// With a rate of 1 the cost equals the minutes left, rounded towards positive infinity. After 630
// seconds 49.5 minutes remain, giving 50; 30 seconds past the end is -0.5, giving 0; 90 seconds
// past is -1.5, giving -1. The cost is not clamped at zero, so callers can receive a negative one.
// A start a day in the future costs the full 60 and no more.
TEST_F(CrateSlotRulesTest, AnUnlockingCrateCostsTheTimeLeftRoundedUpAndNothingOrLessOnceItHasPassed) {
    Constant("gold_for_opening_per_min", "1");
    auto slot = Slot("crate_a_2");
    slot.IsProcess = true;
    const struct {
        std::int64_t elapsedSeconds;
        int cost;
    } cases[] = {{630, 50}, {0, 60}, {3600, 0}, {3630, 0}, {3690, -1}, {7200, -60}, {-86400, 60}};
    for (const auto& c : cases) {
        slot.StartTime = GameDateTime::UtcNow() - TimeSpan::FromSeconds(c.elapsedSeconds);
        EXPECT_EQ(CrateSlotsUtils::GetOpeningCost(slot), c.cost) << c.elapsedSeconds << " s in";
    }
}

TEST_F(CrateSlotRulesTest, AnUnreadableRateOrAnUnknownCrateCostsNothingAndWarns) {
    // The load refuses such a text; a configuration mended in place may still hold one.
    for (const char* rate : {"", "cheap", "0,5"}) {
        auto mended = std::make_shared<Configurations>();
        mended->LeagueCrates = GlobalData::Configurations->LeagueCrates;
        mended->Constants_dic["gold_for_opening_per_min"] = rate;
        GlobalData::Configurations = mended;
        EXPECT_EQ(CrateSlotsUtils::GetOpeningCost(Slot("crate_a_2")), 0) << rate;
    }
    EXPECT_EQ(Warnings("gold_for_opening_per_min"), 3);
    // Brings back the readable rate of 0.5, so the zero costs that follow come from the unknown
    // crate ids and not from the rate.
    Load();
    EXPECT_EQ(CrateSlotsUtils::GetOpeningCost(Slot("crate_gone")), 0);
    EXPECT_EQ(CrateSlotsUtils::GetOpeningCost(DataModel::CrateSlotData{}), 0);
    EXPECT_EQ(Warnings("has no LeagueCrates row"), 2);
    // With the table emptied the rate is absent instead of unreadable, and the cost is zero as
    // well.
    doc["Constants"] = nlohmann::json::array();
    Load();
    EXPECT_EQ(CrateSlotsUtils::GetOpeningCost(Slot("crate_a_2")), 0);
}

// A divisor of 0 has no usable result and -2 would turn the cost into -15, so both leave the
// unboosted cost of 30.
TEST_F(CrateSlotRulesTest, ABoosterOfNoPositiveValueDividesByOne) {
    ActivateTimeBooster();
    for (double value : {0.0, -2.0}) {
        doc["Boosters"][0]["value"] = value;
        Load();
        EXPECT_EQ(CrateSlotsUtils::GetOpeningCost(Slot("crate_a_2")), 30) << value;
    }
}

// The order of the slots in the profile does not matter: 3, 0, 1 gives 2 just as 0, 1, 3 does.
// With 0 to 3 all taken the answer is 4, so the method applies no upper limit at that point and a
// caller has to check the range itself.
TEST_F(CrateSlotRulesTest, TheFirstFreeIndexIsTheLowestUnusedOne) {
    const struct {
        std::vector<int> used;
        int free;
    } cases[] = {{{}, 0}, {{0, 1, 3}, 2}, {{3, 0, 1}, 2}, {{1}, 0}, {{0, 1, 2, 3}, 4}};
    for (const auto& c : cases) {
        Profile().CrateSlots.clear();
        for (int index : c.used) Profile().CrateSlots.push_back(Slot("crate_a_2", index));
        EXPECT_EQ(CrateSlotsUtils::GetFirstFreeIndex(), c.free) << testing::PrintToString(c.used);
    }
}

TEST_F(CrateSlotRulesTest, TheQueueWrapsOverItsPeriodicRowsAndGivesAOnceOnlyRowOnce) {
    Queue({{"a", true}, {"b", false}, {"c", true}});
    // Row 2 is given once and recorded as claimed. From then on the counter steps from 1 straight
    // to 3 and wraps back to 1.
    const int counters[] = {1, 2, 3, 1, 3, 1, 3};
    for (int call = 0; call < 7; ++call) {
        const LeagueCratesConfig* crate = CrateSlotsUtils::GetNextCrate();
        EXPECT_EQ(Profile().LeagueCratesNumber, counters[call]) << "call " << call + 1;
        ASSERT_NE(crate, nullptr);
        // The current league's row of the queue row's type.
        EXPECT_EQ(crate->id, std::string("crate_") + "abc"[counters[call] - 1] + "_2") << "call " << call + 1;
    }
    EXPECT_EQ(Profile().ClaimedLeagueNonPeriodCrates, std::vector<int>{2});
    EXPECT_EQ(saves, 7);
}

// When every row is once-only and already claimed, the search ends without a crate and the counter
// rests on 2, the last row. Each call still raises one save and logs one warning, and even an
// empty queue saves.
TEST_F(CrateSlotRulesTest, AClaimedOnceOnlyQueueGivesNothingYetSavesItsCounter) {
    Queue({{"a", false}, {"b", false}});
    Profile().ClaimedLeagueNonPeriodCrates = {1, 2};
    for (int call = 1; call <= 3; ++call) {
        EXPECT_EQ(CrateSlotsUtils::GetNextCrate(), nullptr);
        EXPECT_EQ(Profile().LeagueCratesNumber, 2);
        EXPECT_EQ(saves, call);
    }
    EXPECT_EQ(Warnings("[CrateSlotsUtils.GetNextCrate()] #2 LeagueCrate is null"), 3);
    Queue({});
    EXPECT_EQ(CrateSlotsUtils::GetNextCrate(), nullptr);
    EXPECT_EQ(saves, 4);
}

// A stored 3 is the last row, so the next is 1; 12 and -5 lie outside the queue and also lead to
// 1. Claimed numbers 7 and 9 match no row and block nothing.
TEST_F(CrateSlotRulesTest, TheQueueCounterOutsideTheQueueStartsItOver) {
    Queue({{"a", true}, {"b", true}, {"c", true}});
    const struct {
        int stored;
        std::vector<int> claimed;
        int next;
    } cases[] = {{12, {}, 1}, {3, {}, 1}, {-5, {}, 1}, {0, {7, 9}, 1}, {1, {}, 2}};
    for (const auto& c : cases) {
        Profile().LeagueCratesNumber = c.stored;
        Profile().ClaimedLeagueNonPeriodCrates = c.claimed;
        ASSERT_NE(CrateSlotsUtils::GetNextCrate(), nullptr) << c.stored;
        EXPECT_EQ(Profile().LeagueCratesNumber, c.next) << c.stored;
    }
}

// No crate has the type "rare", so the second call returns null, but its row is still marked as
// claimed and the counter moves on. The queue therefore does not get stuck, and the third call
// reaches row 3.
TEST_F(CrateSlotRulesTest, AQueueRowWithoutACrateOfTheLeagueIsClaimedAndGivesNothing) {
    Queue({{"tutorial", true}, {"rare", false}, {"a", true}});
    const LeagueCratesConfig* tutorial = CrateSlotsUtils::GetNextCrate();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->id, "crate_tutorial_3") << "a tutorial crate of any league";
    // Empties the log so that the count of one below can only come from the next call.
    Console::Clear();
    EXPECT_EQ(CrateSlotsUtils::GetNextCrate(), nullptr);
    EXPECT_EQ(Profile().ClaimedLeagueNonPeriodCrates, std::vector<int>{2});
    EXPECT_EQ(Warnings(" LeagueCrate is null"), 1);
    const LeagueCratesConfig* next = CrateSlotsUtils::GetNextCrate();
    ASSERT_NE(next, nullptr);
    bool logged = false;
    for (const auto& entry : Console::GetFullConsoleLog())
        logged = logged || entry.Text == "[CrateSlotsUtils.GetNextCrate()] #3 LeagueCrate: crate_a_2";
    EXPECT_TRUE(logged);
}

// A missing constant and an empty one both fall back to 100; only a readable text replaces it.
TEST_F(CrateSlotRulesTest, TheCrownCrateRatingIsItsConstantOrAHundred) {
    EXPECT_EQ(CrateSlotsUtils::GetRatingForOpenCrateCrown(), 100);
    Constant("league_rating_for_crown_crate", "");
    EXPECT_EQ(CrateSlotsUtils::GetRatingForOpenCrateCrown(), 100);
    Constant("league_rating_for_crown_crate", "250");
    EXPECT_EQ(CrateSlotsUtils::GetRatingForOpenCrateCrown(), 250);
}

// Switching one flag on switches the other off, but switching one off does not turn the other on,
// so a row may show neither.
TEST(CratesLootInfoItemContextTest, ARowShowsBlueprintsOrCardsNeverBoth) {
    CratesLootInfoItemContext row;
    EXPECT_FALSE(row.IsBlueprints.Get() || row.IsCards.Get());
    row.SetIsCards(true);
    row.SetIsBlueprints(true);
    EXPECT_TRUE(row.IsBlueprints.Get());
    EXPECT_FALSE(row.IsCards.Get());
    row.SetIsCards(true);
    EXPECT_FALSE(row.IsBlueprints.Get());
    row.SetIsCards(false);
    EXPECT_FALSE(row.IsBlueprints.Get() || row.IsCards.Get());
}

TEST_F(CrateSlotsUtilsTest, AveragesAreIntegerMeansAndGainsTruncateTowardsZero) {
    // League 1: cards 12, silver (100 + 101) / 2 = 100. League 2: cards 18, silver 150.
    // League 3: cards (10 + 11) / 2 = 10, below the first. League 4 has no crates.
    Use({Crate(1, 12, 100), Crate(1, 12, 101), Crate(2, 18, 150), Crate(3, 10, 99), Crate(3, 11, 100)});
    EXPECT_EQ(CrateSlotsUtils::GetAverageCardsToLeague(1), 12);
    EXPECT_EQ(CrateSlotsUtils::GetAverageCoinsToLeague(1), 100);
    EXPECT_EQ(CrateSlotsUtils::GetAverageCardsToLeague(3), 10);
    EXPECT_EQ(CrateSlotsUtils::GetAverageCardsToLeague(4), 0);
    // Gains are taken from the already truncated means. League 3 has (10 - 12) * 100 / 12 =
    // -16.67, cut to -16, and its silver mean of 99 against 100 gives -1; exact means of 99.5 and
    // 100.5 would have given 0. A league without crates averages 0 and so shows -100.
    const struct {
        int league, cards, coins;
    } cases[] = {{1, 0, 0}, {2, 50, 50}, {3, -16, -1}, {4, -100, -100}};
    for (const auto& c : cases) {
        EXPECT_EQ(CrateSlotsUtils::GetAdditionalPercentsOfCardsToLeague(c.league), c.cards) << "league " << c.league;
        EXPECT_EQ(CrateSlotsUtils::GetAdditionalPercentsOfCoinsToLeague(c.league), c.coins) << "league " << c.league;
    }
}

// The first league's average is the divisor, so a zero there, from empty crates or from an empty
// table, yields a gain of 0 instead of a division by zero.
TEST_F(CrateSlotsUtilsTest, AFirstLeagueWithoutCardsOrSilverGivesNoGain) {
    Use({Crate(1, 0, 0), Crate(2, 18, 150)});
    EXPECT_EQ(CrateSlotsUtils::GetAdditionalPercentsOfCardsToLeague(2), 0);
    EXPECT_EQ(CrateSlotsUtils::GetAdditionalPercentsOfCoinsToLeague(2), 0);
    Use(nlohmann::json::array());
    EXPECT_EQ(CrateSlotsUtils::GetAdditionalPercentsOfCardsToLeague(2), 0);
}

TEST_F(CrateSlotsUtilsTest, TheBuiltInSecondLeagueHoldsTenPerCentMoreCardsAndTwiceTheSilver) {
    // The crates' loot names the built-in resources.
    nlohmann::json doc;
    for (const char* table : {"LeagueCrates", "Resources"}) {
        std::ifstream file(testing_support::AssetsFolder() / "Configs" / "Tables" / (std::string(table) + ".json"));
        // Stops the test with a clear message; parsing an unopened stream would throw instead.
        ASSERT_TRUE(file) << "the built-in table " << table << " is missing";
        doc[table] = nlohmann::json::parse(file);
    }
    GlobalData::Configurations = Configurations::Load(doc.dump());
    // Gains are whole per cents with the fraction cut off, so edited tables still pass while the
    // card gain stays from 10 to just under 11.
    EXPECT_EQ(CrateSlotsUtils::GetAdditionalPercentsOfCardsToLeague(2), 10);
    EXPECT_EQ(CrateSlotsUtils::GetAdditionalPercentsOfCoinsToLeague(2), 100);
}

}  // namespace
