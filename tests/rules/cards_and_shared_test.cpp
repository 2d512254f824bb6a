/** @file cards_and_shared_test.cpp Card levels and readiness, board ids, the lucky-chips day, prize merging, race-result progress, random picks and conversions. */
#include <gtest/gtest.h>

#include "core/extensions.h"
#include "core/scene_object_extensions.h"
#include "profile/data_model_utils_cards.h"
#include "profile/data_model_utils_race_quests.h"
#include "profile/extensions_game_clock.h"
#include "profile/user_profile_extensions_progress.h"
#include "race/convert_utils_race.h"
#include "rules_fixture.h"

using namespace rules_test;
using namespace DataModelUtils;

namespace {

using Cards = RulesTest;

TEST_F(Cards, DisplayLevelsDependOnTheNumberOfSteps) {
    struct Case {
        const char* id;
        // The raw level of the card, counted from 1 within its own steps.
        int level;
        int display;
    };
    // uc_engine_common has 9 steps, uc_nitro_rare 6.
    const Case cases[] = {{"uc_engine_common", 1, 1}, {"uc_engine_common", 4, 4}, {"uc_nitro_rare", 1, 4},
                          {"uc_nitro_rare", 4, 7},    {"no_such_card", 3, 3}};
    // A card with fewer steps than 9 starts higher, by the number it lacks. uc_nitro_rare has 6,
    // so 3 is added: level 1 shows as 4 and level 4 as 7. An unknown card keeps its raw level,
    // here 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.level));
        EXPECT_EQ(GetLevel(DataModel::CarCardDataBase{c.id, c.level}), c.display);
    }
    // The overload for a configuration has no level to work with and gives the display level of a
    // new card, 1 + 3 = 4.
    EXPECT_EQ(GetLevel(*GetCardConfig("uc_nitro_rare")), 4);
}

// An upgrade is ready only if none of the three needs is reported. The needs are independent: one
// silver short sets needMoney alone, while a level past the last step sets all three, however much
// the player owns.
TEST_F(Cards, ReadinessNeedsCardsMoneyAndNoLevelLock) {
    struct Case {
        const char* name;
        const char* id;
        // This is the raw level, but the lock compares the display level: uc_nitro_rare at 4
        // counts as 7 and is locked, while uc_engine_common at 2 stays below the 5 of the
        // constant.
        int level;
        int cards;
        int silver;
        int xp;
        // ready is the return value; the other three are the flags passed by reference.
        bool ready, needMoney, needLvl, needCards;
    };
    // "lockCardsUpgradeByUserXPlevel" 5; player levels 1 (0 xp), 2 (300), 3 (720).
    const Case cases[] = {
        {"exactly enough, below the lock", "uc_engine_common", 2, 4, 200, 0, true, false, false, false},
        {"one card short", "uc_engine_common", 2, 3, 200, 0, false, false, false, true},
        {"one silver short", "uc_engine_common", 2, 4, 199, 0, false, true, false, false},
        {"past the last step", "uc_engine_common", 10, 99, 9999, 0, false, true, true, true},
        {"no price for the step (and at the lock)", "uc_engine_common", 5, 10, 9999, 0, false, true, true, false},
        {"display level 7 at player level 1 is locked", "uc_nitro_rare", 4, 12, 9999, 0, false, false, true, false},
        {"display level 7 at player level 3 is still locked by the constant", "uc_nitro_rare", 4, 12, 9999, 720,
         false, false, true, false},
        {"unknown card", "no_such_card", 1, 99, 9999, 0, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The profile lives on from case to case, so silver, xp and the card count are all written
        // anew each time.
        P().Resources[c.id] = c.cards;
        P().Resources["silver"] = c.silver;
        P().Resources["xp"] = c.xp;
        bool needMoney = false, needLvl = false, needCards = false;
        EXPECT_EQ(IsReadyToUpgrade({c.id, c.level}, needMoney, needLvl, needCards), c.ready);
        EXPECT_EQ(needMoney, c.needMoney);
        EXPECT_EQ(needLvl, c.needLvl);
        EXPECT_EQ(needCards, c.needCards);
    }
}

TEST_F(Cards, ParameterFieldsAndBoardIds) {
    EXPECT_EQ(ToConfigId(CarParameterType::ENGINE_POWER), "enginePower");
    EXPECT_EQ(ToConfigId(CarParameterType::GRIP), "traction");
    EXPECT_EQ(ToConfigId(CarParameterType::SPEED_MAX), "maxSpeed");
    // These types have no configuration field and give "-", as does 42, a number cast to the type.
    for (auto t : {CarParameterType::WEIGHT, CarParameterType::CONTROL, CarParameterType::NITRO_MAX_TIME,
                   CarParameterType::COLLISION, static_cast<CarParameterType>(42)})
        EXPECT_EQ(ToConfigId(t), "-");

    // Day, month and year are written without leading zeros, so 5 March becomes 5_3_2024.
    EXPECT_EQ(GetChampionshipDailyTopId("c1", Utc(2024, 3, 5, 23, 30)), "ch_daily_c1_5_3_2024");
    EXPECT_TRUE(Logged("ChampionshipDailyTopId: ch_daily_c1_5_3_2024"));
    EXPECT_EQ(GetPvpTopId(3), "pvp_season_7") << "the constant, not the number passed";
    // The argument differs in each of these calls, 3, 0 and 1, yet the season in the id stays 7.
    EXPECT_EQ(GetLeaguePointsTopId(0), "league_points_season_7");
    EXPECT_EQ(GetExperienceTopId(1), "exp_season_7");
}

// The record changes after each full 24 hours from a start point. A player created at 03:10 keeps
// record 1 until 03:09 the next day and gets record 2 at 03:10. One created at 07:10 counts from
// 04:00 of that day instead, so the change comes at 04:00.
TEST_F(Cards, TheLuckyChipsEventChangesOnceADayFromTheCreationDay) {
    struct Case {
        const char* name;
        DateTime created;
        DateTime now;
        int n;  // the record's n
    };
    // "dayStartHour" 4; three records.
    const Case cases[] = {
        {"created before the hour keeps its time", Utc(2024, 3, 1, 3, 10), Utc(2024, 3, 2, 3, 9), 1},
        {"a day after that", Utc(2024, 3, 1, 3, 10), Utc(2024, 3, 2, 3, 10), 2},
        {"created after the hour counts from 04:00", Utc(2024, 3, 1, 7, 10), Utc(2024, 3, 2, 4, 0), 2},
        {"three days later it cycles", Utc(2024, 3, 1, 7, 10), Utc(2024, 3, 4, 5, 0), 1},
        {"a clock before the creation day", Utc(2024, 3, 10, 4, 0), Utc(2024, 3, 9, 12, 0), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        P().Created = c.created;
        // The creation time and the clock are both set per case, because only the distance between
        // them decides the record.
        SetClock(c.now);
        const auto* record = GetCurrentLuckyChipsEventIndex();
        // Ends the test on a null record, which the next line would dereference.
        ASSERT_NE(record, nullptr);
        // Three full days over three records lead back to the first. A clock 16 hours before the
        // start counts as the day before it and wraps to the last record, 3, instead of giving a
        // negative index.
        EXPECT_EQ(record->n, c.n);
    }
    // With no records there is nothing to cycle through, and the result is null, so callers have
    // to check for it.
    auto doc = BaseConfig();
    doc["LuckyCars"] = json::array();
    Use(doc);
    EXPECT_EQ(GetCurrentLuckyChipsEventIndex(), nullptr);
}

TEST_F(Cards, PrizesMergeByIdAndOffersExpireAfterTheirLimit) {
    std::vector<DataModel::Constants::ResourceItem> prizes{{"silver", 10}, {"gold", 3}};
    // Gold is already in the list and grows in place from 3 to 8; xp is new and goes to the end.
    // The order of the other entries is kept.
    AddOrUpdate(prizes, {"gold", 5});
    AddOrUpdate(prizes, {"xp", 1});
    EXPECT_EQ(prizes, (std::vector<DataModel::Constants::ResourceItem>{{"silver", 10}, {"gold", 8}, {"xp", 1}}));

    OfferConfig offer;
    offer.id = 4;
    offer.expirable = 1;
    offer.timeLimit = 3600;
    const auto data = CreateSpecialOfferData(offer);
    EXPECT_TRUE(data.IsExpirable);
    // The limit is in seconds and counts from the current clock: 3600 after 12:00 is 13:00.
    EXPECT_EQ(data.Expires, Utc(2024, 3, 5, 13));
    // timeLimit is still 3600 here, so the expirable flag alone decides.
    offer.expirable = 0;
    EXPECT_FALSE(CreateSpecialOfferData(offer).IsExpirable);
}

TEST_F(Cards, ARaceResultAdvancesQuestsUnderFiveSubjects) {
    // Quest 1: win car:any; 2: finish racetype:career; 3: nitro car:D.
    P().CrateQuest.Quests = {{1, 0}, {2, 0}, {3, 0}};
    DataModel::CarData car;
    // This model also satisfies the car:D condition of quest 3, which is why the nitro of the
    // first case is counted there.
    car.Model = "car_d";
    struct Case {
        const char* name;
        bool won, finished;
        RaceOrigin origin;
        float nitro;
        // Expected values are running totals over all cases so far, so the order of the rows
        // matters and a new row changes those after it.
        std::vector<float> quests;
        float win, loose, total;
    };
    const Case cases[] = {
        {"lost but finished career race with nitro", false, true, RaceOrigin::Career, 12.5f, {0, 1, 12.5f}, 0, 1, 1},
        {"won career race", true, false, RaceOrigin::Career, 0, {1, 2, 12.5f}, 1, 1, 2},
        {"neither won nor finished", false, false, RaceOrigin::Career, 0, {1, 2, 12.5f}, 1, 2, 3},
        {"won drag race", true, true, RaceOrigin::DragRacers, 0, {2, 2, 12.5f}, 2, 2, 4},
    };
    const auto progress = [this](const std::string& id) {
        for (const auto& a : P().Achievements)
            if (a.Id == id) return a.Progress;
        // Tells an achievement that does not exist yet from one with progress 0.
        return -1.0f;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A win counts as finishing even when finished is false: the second case moves quest 2
        // from 1 to 2. The last case is a win outside career, so quest 1 rises to 2 and quest 2
        // stays where it is. A race not won adds to loose_total, finished or not.
        UpdateRaceResultQuestsAndMissions(c.won, c.finished, car, c.origin, 0, c.nitro, 1000, 0);
        std::vector<float> quests;
        for (const auto& q : P().CrateQuest.Quests) quests.push_back(q.Progress);
        EXPECT_EQ(quests, c.quests);
        // No win_total entry is created before the first win, so an expected 0 is looked up as -1.
        EXPECT_EQ(progress("win_total"), c.win == 0 ? -1 : c.win);
        EXPECT_EQ(progress("loose_total"), c.loose);
        EXPECT_EQ(progress("total_races"), c.total);
    }
}

TEST_F(Cards, RandomPicksFavourEarlyElementsOfShortLists) {
    // Below 100 elements a pick is a draw from [0, 100) modulo the count: 34, 33, 33 of 100.
    const std::vector<int> three{0, 1, 2};
    std::array<int, 3> seen{};
    // With 30000 draws the share of an element strays by about 0.003, so the tolerance of 0.01
    // leaves room for chance.
    for (int i = 0; i < 30000; ++i) ++seen[static_cast<std::size_t>(Extensions::GetRandom(three))];
    EXPECT_NEAR(seen[0] / 30000.0, 0.34, 0.01);
    EXPECT_NEAR(seen[1] / 30000.0, 0.33, 0.01);
    // An empty list gives a default value instead of failing, so 0 or "" cannot be told from a
    // real element with that value.
    EXPECT_EQ(Extensions::GetRandom(std::vector<int>{}), 0);
    EXPECT_EQ(Extensions::GetRandom(std::vector<std::string>{}), "");

    auto picks = Extensions::GetRandom(std::vector<int>{7, 8}, 3);
    // The picks come in random order and are sorted to compare them. Asking for 3 out of 2
    // elements does not repeat one but fills up with a default 0.
    std::sort(picks.begin(), picks.end());
    EXPECT_EQ(picks, (std::vector<int>{0, 7, 8})) << "both elements and one default";
    EXPECT_TRUE(Extensions::GetRandom(three, 0).empty());

    engine::Random::Seed(5);
    const auto a = Extensions::GetRandom(three, 1, 3);
    // Setting the seed again replays the same draws, so both calls must agree.
    engine::Random::Seed(5);
    EXPECT_EQ(Extensions::GetRandom(three, 1, 3), a);
    EXPECT_EQ(Extensions::Range(std::vector<int>{1, 2, 3, 4}, 3, 5), (std::vector<int>{3, 4})) << "start clamped to 2";
    // A null pointer is reported as not contained even though the list holds one.
    EXPECT_FALSE(Extensions::Contains(std::vector<const int*>{nullptr}, static_cast<const int*>(nullptr)));
}

TEST_F(Cards, ConversionsAndGoalTexts) {
    EXPECT_EQ(ConvertUtils::ConvertToString(RaceOrigin::DragNRace), "DragNRace");
    // The enumerator carries an underscore because auto is a keyword in C++; the text form leaves
    // it out.
    EXPECT_EQ(ConvertUtils::ConvertToString(RaceOrigin::auto_), "auto");
    EXPECT_EQ(ConvertUtils::ConvertToEnum<RaceOrigin>("PVP"), RaceOrigin::PVP);
    EXPECT_FALSE(ConvertUtils::ConvertToEnum<RaceOrigin>("pvp")) << "case-sensitive";
    // Adding or removing an origin changes this number.
    EXPECT_EQ(ConvertUtils::GetCount<RaceOrigin>(), 21);
    EXPECT_EQ(ConvertUtils::ToLocalizationDescription(RaceGoalType::Parrot), "-");
    EXPECT_EQ(ConvertUtils::ToLocalizationProgressKey(RaceGoalType::CheckpointsStatic), "race_goal_checkpoints_progress");
    // A value outside the enum falls back to the text for finishing first.
    EXPECT_EQ(ConvertUtils::ToLocalizationProgressKey(static_cast<RaceGoalType>(55)), "race_goal_finish_first_progress");
    RaceGoal goal;
    goal.Type = RaceGoalType::TimeLimit;
    // The goal has no parameters, so index 0 is already out of range; the call logs this and
    // returns -1 instead of throwing.
    EXPECT_EQ(goal.GetParameter(0), -1);
    EXPECT_TRUE(Logged("RaceGoal.GetParameter with index [0] is not present. Type TimeLimit"));
}

TEST_F(Cards, ObjectPathsAndTimedCalls) {
    auto& root = engine().CreateObject("Root");
    auto& child = engine().CreateObject("Child", &root);
    EXPECT_EQ(SceneObjectExtensions::GetPath(root), "/Root");
    EXPECT_EQ(SceneObjectExtensions::GetPath(child), "/Root/Child");
    EXPECT_EQ(SceneObjectExtensions::GetMaxTime({}), 0);
    // The largest first number counts, not the second one of each pair; an empty list gives 0.
    EXPECT_EQ(SceneObjectExtensions::GetMaxTime({{0, 1}, {2.5f, 0}}), 2.5f);

    struct Counter : engine::Component {
        int calls = 0;
        void Count() { ++calls; }
    };
    auto& counter = root.AddComponent<Counter>();
    Extensions::Invoke(counter, &Counter::Count, Now() + TimeSpan::FromSeconds(60));
    // The moment has already passed, and the call is dropped rather than run at once: after 59
    // seconds the counter still stands at 0.
    Extensions::Invoke(counter, &Counter::Count, Now() - TimeSpan::FromSeconds(1));
    Advance(59);
    EXPECT_EQ(counter.calls, 0);
    // 61 seconds in total, past the 60 of the first call, which runs exactly once.
    Advance(2);
    EXPECT_EQ(counter.calls, 1);
    Extensions::InvokeRepeating(counter, &Counter::Count, 0, 1);
    // The repeats start without delay and come every second. After 1.2 seconds in all they have
    // run at 0 and at 1, which with the earlier call makes 3.
    Advance(0.1);
    Advance(1.1);
    // Taken right before the cancel, so the last check holds however many repeats ran until then.
    const int calls = counter.calls;
    EXPECT_GE(calls, 3);
    Extensions::CancelInvoke(counter, &Counter::Count);
    Advance(5);
    EXPECT_EQ(counter.calls, calls);
}

}  // namespace
