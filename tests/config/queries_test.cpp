/** @file queries_test.cpp Configuration queries: lookups, levels, restore times, time tasks, daily rotations. */
#include "config/configurations_extensions_queries.h"
#include "config/configurations_extensions_schedule.h"
#include "config_test_support.h"
#include "engine/random.h"
#include "profile/game_date_time.h"

#include <set>

using namespace ConfigurationsExtensions;
using namespace std::chrono;
using nlohmann::json;

namespace {
// Builds a moment from calendar parts with no time zone involved, so the tests state UTC times and
// add any offset themselves.
TimePoint At(int y, unsigned m, unsigned d, int h, int min = 0) {
    return sys_days{year{y} / month{m} / day{d}} + hours(h) + minutes(min);
}
}  // namespace

TEST_F(ConfigTest, ClassTechAndTuningLookups) {
    Use(json{{"CarClasses", {{{"id", "A"}}, {{"id", "B"}, {"name", "first B"}}, {{"id", "B"}}}},
             {"CarTechLevels", {{{"index", 1}, {"cogMin", 0}}, {{"index", 2}, {"cogMin", 100}}}},
             {"CarTuningRewards", {{{"index", 1}, {"tuningPointsMin", 5}}}}});
    CarConfig car;
    car.carClass = "B";
    // Class ids may repeat, and the first record in document order is returned.
    EXPECT_EQ(GetClassConfiguration(car)->name, "first B");
    car.carClass = "Z";
    EXPECT_EQ(GetClassConfiguration(car), nullptr);
    // The threshold is inclusive: 99 is still below cogMin 100 and gives step 1, while 100 itself
    // reaches step 2.
    EXPECT_EQ(GetTechLevelConfig(99)->index, 1);
    EXPECT_EQ(GetTechLevelConfig(100)->index, 2);
    // Below the lowest threshold there is no step, so callers must be ready for null.
    EXPECT_EQ(GetTechLevelConfig(-5), nullptr);
    EXPECT_EQ(GetTuningLevelConfig(4), nullptr);  // no step with threshold 0: null and an error
    EXPECT_EQ(Count(ConsoleLogType::Error, "no car tuning step"), 1);
}

TEST_F(ConfigTest, PlayerLevelsByExperience) {
    // The levels are given out of order; the lookups rely on the sort done at load. Their
    // thresholds are 0, 100 and 300, so 299 lies in level 2 with level 3 next.
    Use(json{{"Levels", {{{"index", 2}, {"minExp", 100}}, {{"index", 1}, {"minExp", 0}}, {{"index", 3}, {"minExp", 300}}}}});
    EXPECT_EQ(GetLevelCurrent(0)->index, 1);
    EXPECT_EQ(GetLevelCurrent(299)->index, 2);
    EXPECT_EQ(GetLevelNext(299)->index, 3);
    EXPECT_EQ(GetLevelCurrent(5000)->index, 3);
    EXPECT_EQ(GetLevelNext(5000)->index, 3);  // past the last level the next one is the current one
    // Negative experience reaches no threshold, not even the first level's 0, and gives null.
    EXPECT_EQ(GetLevelCurrent(-1), nullptr);
}

TEST_F(ConfigTest, SmallLookups) {
    CarConfig car;
    car.gear1 = 3.5f;
    car.gear7 = 0.7f;
    // Index 0 holds gear1 and index 6 holds gear7; unset gears still take their place, so the size
    // is 7.
    auto gears = GearsAsArray(car);
    ASSERT_EQ(gears.size(), 7u);
    EXPECT_EQ(gears.front(), 3.5f);
    EXPECT_EQ(gears.back(), 0.7f);
    EXPECT_FALSE(IsEventCar(car));
    EXPECT_EQ(GetFirstCarConfig({}), nullptr);
    ResourceConfig gold;
    gold.fontColor = "FFD54F";
    EXPECT_EQ(GetColorAmount(gold, 25), "<color=#FFD54F>25</color>");
}

TEST_F(ConfigTest, ChallengeUnlockLevelsAndPrizes) {
    Use(json{{"Resources", Resources()},
             {"Constants", {{{"id", "donut_unlockLevel"}, {"value", "7"}}, {{"id", "startstop_unlockLevel"}, {"value", "5"}}}},
             {"LeagueCrates", {{{"leagueIndex", 1}, {"type", "silver"}, {"id", "crate_a"}},
                               {{"leagueIndex", 2}, {"type", "silver"}, {"id", "crate_b"}}}}});
    ChallengeConfig c;
    c.challengeType = "startstop:hard";
    // The part before the colon selects the constant: "startstop:hard" reads
    // startstop_unlockLevel, which is 5.
    EXPECT_EQ(GetChallengeUnlockLevel(c), 5);
    c.challengeType = "eight";
    // There is no constant for "eight", and the empty type below has none either; both give 7, the
    // value of donut_unlockLevel.
    EXPECT_EQ(GetChallengeUnlockLevel(c), 7);
    c.challengeType = "";
    EXPECT_EQ(GetChallengeUnlockLevel(c), 7);

    // The challenge is built by hand, so the check at load that refuses an unknown crate does not
    // run and GetPrizes has to handle it.
    c.prize = {"crate-silver", "gold:15", "crate-giant", "silver"};
    auto prizes = GetPrizes(c, 2);
    // "crate-silver" is looked up by type and league: league 2 gives crate_b, not crate_a.
    // "gold:15" passes through as 15 gold. The unknown crate is skipped with an error, and
    // "silver" without an amount adds no item, so two entries are left of four.
    EXPECT_EQ(prizes, (std::vector<DataModel::Constants::ResourceItem>{{"crate_b", 1}, {"gold", 15}}));
    EXPECT_EQ(Count(ConsoleLogType::Error, "crate giant of league 2"), 1);
}

TEST_F(ConfigTest, RestoreInterval) {
    Use(json{{"Constants", {{{"id", "h6"}, {"value", "6"}}, {{"id", "h18"}, {"value", "18"}}}}});
    ResourceRechargeConfig r;
    r.resource = "pvp_ticket";
    // The entries are names of constants, not hours, and the later hour comes first, so the result
    // must not depend on their order.
    r.restore = {"h18", "h6"};
    const auto offset = hours(3);
    struct Case {
        TimePoint nowUtc;
        TimePoint start, end;
    };
    const Case cases[] = {
        // 20:00 local: from 18:00 today to 06:00 tomorrow, both shifted back to UTC.
        {At(2024, 3, 10, 17), At(2024, 3, 10, 15), At(2024, 3, 11, 3)},
        // 03:00 local: from 18:00 yesterday to 06:00 today.
        {At(2024, 3, 10, 0), At(2024, 3, 9, 15), At(2024, 3, 10, 3)},
        // 06:00 local exactly: from 06:00 to 18:00.
        {At(2024, 3, 10, 3), At(2024, 3, 10, 3), At(2024, 3, 10, 15)},
        // across a year end: 23:30 local on 31 December.
        {At(2024, 12, 31, 20, 30), At(2024, 12, 31, 15), At(2025, 1, 1, 3)},
    };
    // The interval includes its start but not its end, so at exactly 06:00 local the new period
    // has already begun. Hours are compared in local time and the results are given in UTC.
    for (const auto& k : cases) {
        auto [start, end] = GetResourceRestoreInterval(r, k.nowUtc, offset);
        EXPECT_EQ(start, k.start);
        EXPECT_EQ(end, k.end);
    }
    // Without restore hours the interval is empty, with both ends at now.
    r.restore.clear();
    auto now = At(2024, 3, 10, 12);
    EXPECT_EQ(GetResourceRestoreInterval(r, now, offset), std::make_pair(now, now));
}

TEST_F(ConfigTest, CooldownTimer) {
    Use(json{{"Constants", {{{"id", "h6"}, {"value", "6"}}}}});
    auto now = At(2024, 3, 10, 12);
    ResourceRechargeConfig fuel{"fuel", 600, 0, {}, false, 10};
    // The amount is at its maximum of 10, so nothing is pending, and the returned time lies ten
    // days back to read as long elapsed.
    EXPECT_EQ(GetResourceCooldownTimer(fuel, 10, now, now, {}), now - days(10));
    // A unit takes 600 seconds and the timer started five minutes ago, so five minutes remain.
    EXPECT_EQ(GetResourceCooldownTimer(fuel, 3, now - minutes(5), now, {}), now + minutes(5));
    ResourceRechargeConfig ticket{"free_ride_ticket", 0, 3600, {"h6"}, false, 1};
    // A ticket is still there, so the 3600-second cooldown counts from the timer and ends in one
    // hour.
    EXPECT_EQ(GetResourceCooldownTimer(ticket, 1, now, now, {}), now + hours(1));
    // With no timer the result is one second further back than the whole cooldown, so the ticket
    // counts as ready.
    EXPECT_EQ(GetResourceCooldownTimer(ticket, 1, std::nullopt, now, {}), now - seconds(3601));
    // Used up: due at the next restore hour unless the timer lies before the last one.
    EXPECT_EQ(GetResourceCooldownTimer(ticket, 0, At(2024, 3, 10, 7), now, {}), At(2024, 3, 11, 6));
    // It is 12:00 and the last restore was at 06:00. A timer from 05:00 lies before it, so the
    // ticket has been due since 06:00 today; the timer from 07:00 above has to wait until
    // tomorrow.
    EXPECT_EQ(GetResourceCooldownTimer(ticket, 0, At(2024, 3, 10, 5), now, {}), At(2024, 3, 10, 6));
}

TEST_F(ConfigTest, TimeTasks) {
    Use(json{{"Constants", {{{"id", "timeTasksAllCarsMaxCog"}, {"value", "1000"}}}}});
    TimeTasksConfig task{"silver", 100, 5000, 0.5f, 0.5f, 60, ""};
    EXPECT_EQ(GetReward(task, 0), 100);
    // The share is 2000 of 1000, which is limited to 1, so the reward stops at its maximum of
    // 5000.
    EXPECT_EQ(GetReward(task, 2000), 5000);  // clamped at the top
    // The reward grows in a straight line from minimum to maximum: 100 + 4900 * 0.333 is 1731.7.
    EXPECT_EQ(GetReward(task, 333), 1700);   // 1731.7 to a multiple of 100
    TimeTasksConfig small{"gold", 3, 60, 1, 1, 60, ""};
    // Here 3 + 57 * 0.1 gives 8.7. Gold is not brought to hundreds as silver is, since that would
    // leave nothing of so small a reward.
    EXPECT_EQ(GetReward(small, 100), 9);  // 8.7 to a whole number

    TimeTasksConfig even{"silver", 0, 0, 1, 1, 60, ""};
    EXPECT_EQ(GetComplexity(even, {}, {}), 20);  // no car: the sum counts as 20
    TimeTasksConfig twice{"silver", 0, 0, 2, 2, 60, ""};
    // The active cars sum to 300, and a factor of 2 at both ends gives 600. That is above the best
    // car's 400, so there is no range to draw from and the result is fixed.
    EXPECT_EQ(GetComplexity(twice, {100, 200}, {100, 200, 400}), 600);
    for (int i = 0; i < 50; ++i) {
        // The best car (400) lifts the low end above the active sum (300): drawn between them, in tens.
        int v = GetComplexity(even, {100, 200}, {100, 200, 400});
        EXPECT_GE(v, 300);
        EXPECT_LE(v, 400);
        EXPECT_EQ(v % 10, 0);
    }
    // Drawn from the game's one random source: a seed replays the same requirements.
    auto draws = [&] {
        // Seeding inside the lambda restarts the sequence on every call; seeded once outside, the
        // second run would go on where the first stopped.
        engine::Random::Seed(77);
        std::vector<int> v;
        // The best car's 9000 is far above the active sum of 3000, which leaves a wide range, so
        // 20 draws are not expected to be all alike.
        for (int i = 0; i < 20; ++i) v.push_back(GetComplexity(even, {1000, 2000}, {1000, 2000, 9000}));
        return v;
    };
    const auto first = draws();
    EXPECT_EQ(draws(), first);
    EXPECT_GT(std::set<int>(first.begin(), first.end()).size(), 1u) << "still drawn, not fixed";

    TimeSlotsTasksConfig slots;
    slots.slotsPercent = 30;
    slots.maxSlots = 3;
    // There is at least one slot, even at 0.
    EXPECT_EQ(GetSlots(slots, 0).size(), 1u);
    // 30 percent of 5 is 1.5 and gives 2 slots; 30 percent of 40 is 12 and is cut to maxSlots, 3.
    EXPECT_EQ(GetSlots(slots, 5).size(), 2u);
    EXPECT_EQ(GetSlots(slots, 40).size(), 3u);

    // The constant is what the reward's share is divided by. At 0 the result is 0, not the task's
    // minimum of 100, and an error is logged.
    Use(json{{"Constants", {{{"id", "timeTasksAllCarsMaxCog"}, {"value", "0"}}}}});
    EXPECT_EQ(GetReward(task, 100), 0);
    EXPECT_EQ(Count(ConsoleLogType::Error, "timeTasksAllCarsMaxCog must be above 0"), 1);
}

TEST_F(ConfigTest, DailyRotation) {
    json challenges = json::array();
    for (int day = 1; day <= 4; ++day) {
        // Ids encode the day: day 4 has 40 for startstop and 41 for donuts, so the checks can tell
        // both day and type from the id.
        challenges.push_back({{"id", day * 10}, {"day", day}, {"challengeType", "startstop"}});
        challenges.push_back({{"id", day * 10 + 1}, {"day", day}, {"challengeType", "donuts"}});
    }
    Use(json{{"Challenge", challenges},
             {"Constants", {{{"id", "donut_unlockLevel"}, {"value", "2"}}, {{"id", "startstop_unlockLevel"}, {"value", "9"}}}}});
    // 8 January is day 8 of the year: 8 mod 4 is 0, so day 4.
    auto reset = At(2024, 1, 9, 4);
    auto current = GetChallengesAtRotation(At(2024, 1, 8, 12), reset);
    ASSERT_EQ(current.size(), 2u);
    // Donuts unlock at level 2 and startstop at 9, so 41 comes before 40, the reverse of document
    // order.
    EXPECT_EQ(current[0]->id, 41);  // ordered by unlock level
    EXPECT_EQ(current[1]->id, 40);
    // Before the reset hour of the reset's own day the game day is still the one before.
    EXPECT_EQ(GetChallengesAtRotation(At(2024, 1, 9, 3), reset)[0]->day, 4);
    // With the next reset on 10 January, the game day is 9 January: 9 mod 4 is 1, so day 1.
    EXPECT_EQ(GetChallengesAtRotation(At(2024, 1, 9, 5), At(2024, 1, 10, 4))[0]->day, 1);

    EXPECT_TRUE(GetTournamentsAtRotation(At(2024, 1, 8, 12), reset).empty());  // empty table
    EXPECT_EQ(Count(ConsoleLogType::Error, "rotation of Tournament has no records"), 1);
    EXPECT_TRUE(GetChampionshipsAtRotation(At(2024, 1, 8, 12), reset).empty());
}

TEST_F(ConfigTest, ChampionshipsWithoutDaysAreAlwaysCurrent) {
    // One record with day 0 is enough to switch the rotation off for the table, so the record for
    // day 3 is returned as well.
    Use(json{{"Championship", {{{"id", 1}, {"day", 0}}, {{"id", 2}, {"day", 3}}}}});
    EXPECT_EQ(GetChampionshipsAtRotation(At(2024, 1, 8, 12), At(2024, 1, 9, 0)).size(), 2u);
}

TEST_F(ConfigTest, RotationsAndRestoreTimesOnTheGameClock) {
    json tournaments = json::array();
    for (int day = 1; day <= 3; ++day) tournaments.push_back({{"id", day}, {"day", day}});
    Use(json{{"Tournament", tournaments},
             {"Challenge", {{{"id", 1}, {"day", 1}}, {{"id", 2}, {"day", 2}}}},
             {"Championship", {{{"id", 1}, {"day", 1}}, {{"id", 2}, {"day", 2}}}},
             {"Constants", {{{"id", "dayStartHour"}, {"value", "4"}}, {{"id", "championship_refresh_time"}, {"value", "10"}},
                            {{"id", "h6"}, {"value", "6"}}, {{"id", "h18"}, {"value", "18"}}}}});
    // The game clock is global, so whatever an earlier test left in it is dropped before it is
    // set.
    GameDateTime::Reset();
    // 9 January 08:00 UTC: day 9 of the year, the day's reset (04:00) passed, the championship's (10:00) not.
    GameDateTime::Initialize(*DateTime::FromParts(2024, 1, 9, 8, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(GetCurrentTournaments()[0]->id, 3);     // 9 mod 3 is 0: day 3
    // Delta 1 asks for tomorrow: 10 mod 3 is 1, so day 1.
    EXPECT_EQ(GetTournamentsAtDeltaDay(1)[0]->id, 1);  // 10 mod 3
    EXPECT_EQ(GetChallengesAtDeltaDay(0)[0]->id, 1);   // 9 mod 2
    EXPECT_EQ(GetCurrentChampionships()[0]->id, 2);    // before 10:00 still 8 January: 8 mod 2 is 0, day 2

    ResourceRechargeConfig r;
    r.restore = {"h6", "h18"};
    // This overload takes the current time from the game clock. At 08:00 the period is the one
    // from 06:00 to 18:00, here with no offset between local time and UTC.
    auto [start, end] = GetResourceRestoreInterval(r);
    EXPECT_EQ(start, At(2024, 1, 9, 6));
    EXPECT_EQ(end, At(2024, 1, 9, 18));
    r.maxAmount = 1;
    // The ticket is used up, and the timer at 07:00 lies after the last restore at 06:00, so the
    // next one at 18:00 applies.
    EXPECT_EQ(GetResourceCooldownTimer(r, 0, At(2024, 1, 9, 7)), At(2024, 1, 9, 18));
    // The fixture's TearDown does not touch the clock, so the test resets it itself; otherwise
    // later tests would run on this fixed date.
    GameDateTime::Reset();
}
