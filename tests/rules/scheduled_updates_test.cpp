/** @file scheduled_updates_test.cpp Regeneration, restore, league cups, the new day across resets and zones, clock jumps and the resource change handler. */
#include <gtest/gtest.h>

#include "career/user_shedulled_updates_manager.h"
#include "profile/user_profile_extensions_resources.h"
#include "rules_fixture.h"
#include "services/dev_to_dev_manager.h"
#include "services/log_app_basic_event.h"

using namespace rules_test;
using UserProfileExtensions::AddResource;

namespace {

// Drives UserShedulledUpdatesManager through game time and checks what it grants: regenerated
// units, restored tickets, league cups, new days. A case sets amounts and time stamps in the
// profile, then calls one step of the manager directly or starts it with StartUpdating and lets
// Advance run frames. AddResource works beside it: its change handler starts and removes
// regeneration timers and feeds offers, statistics and experience. The stamps in the profile,
// measured against the game clock, decide how much is due, so clock and zone are set before
// StartUpdating.
class ScheduledUpdates : public RulesTest {
protected:
    ScheduledUpdates() {
        // The component lives in the engine object, and manager is a plain pointer to it. A case
        // that needs the periodic work calls StartUpdating itself.
        auto& object = engine().CreateObject("Updates");
        manager = &object.AddComponent<UserShedulledUpdatesManager>();
    }
    // The reference points into the loaded configuration, so do not keep it across Use. A missing
    // id throws, which fails the test and names the id.
    const ResourceRechargeConfig& Record(const std::string& id) {
        for (const auto& r : GlobalData::Configurations->ResourcesRecharge)
            if (r.resource == id) return r;
        throw std::logic_error("no recharge record " + id);
    }
    // Writes the map directly. AddResource would also run the change handler, which starts or
    // removes timers and would disturb the prepared state.
    void Hold(const std::string& id, int amount) { P().Resources[id] = amount; }
    bool HasTimer(const std::string& id) { return P().ResourcesTimers.count(id) > 0; }
    // Negative when the clock stands before the timer. at() throws if there is no timer, so check
    // HasTimer first.
    double TimerAge(const std::string& id) {
        return static_cast<double>((Now() - P().ResourcesTimers.at(id)).Ticks) / TimeSpan::TicksPerSecond;
    }

    UserShedulledUpdatesManager* manager = nullptr;
};

TEST_F(ScheduledUpdates, RegenerationAddsWholePeriodsAndKeepsThePartRun) {
    struct Case {
        const char* name;
        int held;
        int timerAgo;
        int expected;
        bool timerKept;
        double ageAfter;  // seconds of the period already run
    };
    // energy gains a unit in 60 s and holds at most 5. 150 s give 2 units and leave 30 s, so the
    // timer moves to 30 s ago instead of to now. From 2 held, 180 s fill it and the timer goes;
    // the 20 s left over at 200 s are not kept. A resource full from the start keeps its timer
    // unchanged, and so does one whose timer lies ahead.
    const Case cases[] = {
        {"two periods and a half", 2, 150, 4, true, 30},
        {"less than a period", 2, 59, 2, true, 59},
        {"enough to fill", 2, 200, 5, false, 0},
        {"exactly enough to fill", 2, 180, 5, false, 0},
        {"already full", 5, 1000, 5, true, 1000},
        {"clock behind the timer", 2, -120, 2, true, -120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hold("energy", c.held);
        P().ResourcesTimers["energy"] = Now() - TimeSpan::FromSeconds(c.timerAgo);
        manager->TryRegenResource(Record("energy"));
        EXPECT_EQ(Held("energy"), c.expected);
        // Has to stop the test on a mismatch, because TimerAge below would throw without a timer.
        ASSERT_EQ(HasTimer("energy"), c.timerKept);
        if (c.timerKept) {
            EXPECT_NEAR(TimerAge("energy"), c.ageAfter, 0.01);
        }
    }
}

TEST_F(ScheduledUpdates, ThePartOfAPeriodRunCountsTowardsTheNextUnit) {
    manager->StartUpdating();
    Hold("energy", 2);
    // At 151 s two units are due and 31 s remain. 28 more make 59, and another 1.5 pass 60. Had
    // the remainder been dropped, the last unit would still be about half a minute away.
    P().ResourcesTimers["energy"] = Now() - TimeSpan::FromSeconds(150);
    Advance(1);
    EXPECT_EQ(Held("energy"), 4);
    Advance(28);
    EXPECT_EQ(Held("energy"), 4);
    Advance(1.5);
    EXPECT_EQ(Held("energy"), 5);
    EXPECT_FALSE(HasTimer("energy")) << "a full resource keeps no timer";
}

TEST_F(ScheduledUpdates, SpendingFromFullStartsTheTimerThenAndFillingRemovesIt) {
    manager->StartUpdating();
    Hold("energy", 5);
    // The 10 s spent full must not count towards the next unit: the period begins at the moment of
    // spending.
    P().ResourcesTimers.erase("energy");
    Advance(10);
    const DateTime spent = Now();
    AddResource(P(), "energy", -1, "race", "na");
    ASSERT_TRUE(HasTimer("energy"));
    EXPECT_EQ(P().ResourcesTimers.at("energy"), spent);
    AddResource(P(), "energy", -1, "race", "na");
    EXPECT_EQ(P().ResourcesTimers.at("energy"), spent) << "the timer stays while the amount moves below the maximum";
    // Two units are missing, which take 120 s; this frame ends just past that.
    Advance(121);
    EXPECT_EQ(Held("energy"), 5);
    EXPECT_FALSE(HasTimer("energy"));
}

TEST_F(ScheduledUpdates, FuelRegeneratesOnlyOnceItRanOutAndUntilItIsFull) {
    manager->StartUpdating();
    Hold("fuel", 3);
    P().IsRegenFuel = false;
    // 6000 s would be worth 10 units, yet nothing is added: fuel above 0 does not regenerate while
    // IsRegenFuel is false.
    P().ResourcesTimers["fuel"] = Now() - TimeSpan::FromSeconds(6000);
    Advance(1.5);
    EXPECT_EQ(Held("fuel"), 3);

    AddResource(P(), "fuel", -3, "race", "na");
    Advance(1.5);
    EXPECT_TRUE(P().IsRegenFuel);
    // With the old stamp the 6000 s would fill the tank at once. The tolerance covers the 1.5 s
    // frame just run.
    EXPECT_NEAR(TimerAge("fuel"), 0, 1.6) << "the timer restarts when fuel runs out";
    // At 600 s a unit, 1200 s give 2 and the following 4800 s the other 8. Regeneration goes on
    // although fuel is above 0 again, and the flag is cleared once the tank is full.
    Advance(1200);
    EXPECT_EQ(Held("fuel"), 2);
    Advance(600 * 8);
    EXPECT_EQ(Held("fuel"), 10);
    Advance(1.5);
    EXPECT_FALSE(P().IsRegenFuel);
}

TEST_F(ScheduledUpdates, RestoreRefillsOnceAfterEachRestoreHour) {
    // 08:00 in the player's zone is the restore hour of the ticket.
    SetClock(Utc(2024, 3, 5, 7, 59, 0));
    manager->StartUpdating();
    EXPECT_EQ(Held("pvp_ticket"), 5) << "the first run restores a resource never restored";
    AddResource(P(), "pvp_ticket", -4, "pvp", "na");
    manager->TryRestoreResource(Record("pvp_ticket"));
    EXPECT_EQ(Held("pvp_ticket"), 1) << "no restore hour has passed since";
    // The clock reaches 08:01. If the started manager has already restored in this frame, the
    // direct call changes nothing, since a restore hour counts once.
    Advance(120);
    manager->TryRestoreResource(Record("pvp_ticket"));
    EXPECT_EQ(Held("pvp_ticket"), 5);
    AddResource(P(), "pvp_ticket", -2, "pvp", "na");
    manager->TryRestoreResource(Record("pvp_ticket"));
    EXPECT_EQ(Held("pvp_ticket"), 3);
}

TEST_F(ScheduledUpdates, LeagueCupsRefillByWholeStepsUpToTheMaximum) {
    // -1 is not counted up from: the cups go straight to the maximum of 10.
    P().raceLeagueCupsValue = -1;
    manager->RefreshLeague();
    EXPECT_EQ(P().raceLeagueCupsValue, 10);

    P().raceLeagueCupsValue = 4;
    // 4 + 2 = 6, and the stamp moves forward by 60 min instead of to now, so the 15 min left over
    // count towards the next cup.
    P().raceLeagueCupsLastRefreshTime = Now() - TimeSpan::FromSeconds(75 * 60);  // two steps of 30 min and a half
    manager->RefreshLeague();
    EXPECT_EQ(P().raceLeagueCupsValue, 6);
    EXPECT_EQ(Now() - P().raceLeagueCupsLastRefreshTime, TimeSpan::FromSeconds(15 * 60));

    // With no earlier refill to measure from, the cups are filled and the stamp is set to now,
    // without a remainder.
    P().raceLeagueCupsLastRefreshTime = DateTime::MinValue();  // never refilled
    manager->RefreshLeague();
    EXPECT_EQ(P().raceLeagueCupsValue, 10);
    EXPECT_EQ(P().raceLeagueCupsLastRefreshTime, Now());
}

TEST_F(ScheduledUpdates, AZeroCupsIntervalIsLoggedNotDividedBy) {
    auto doc = BaseConfig();
    for (auto& c : doc["Constants"])
        if (c["id"] == "raceLeagueCupsRecoveryTime") c["value"] = "0";
    // An interval of 0 leaves no way to count steps, so the cups have to keep their value.
    Use(doc);
    P().raceLeagueCupsValue = 3;
    manager->RefreshLeague();
    EXPECT_EQ(P().raceLeagueCupsValue, 3);
    EXPECT_TRUE(Logged("raceLeagueCupsRecoveryTime"));
}

TEST_F(ScheduledUpdates, EveryDailyResetOfAnOpenSessionStartsANewDay) {
    SetClock(Utc(2024, 3, 5, 3, 59, 0));
    EventCounter events({"NEW_DAY_STARTED"});
    manager->StartUpdating();
    // Set after StartUpdating, so a 0 seen later comes from the new day and not from the start.
    P().RewardedAdsTimesDay = 3;
    Advance(30);
    EXPECT_EQ(events["NEW_DAY_STARTED"], 0);
    // The clock goes from 03:59:30 to 04:00:01.
    Advance(31);
    EXPECT_EQ(events["NEW_DAY_STARTED"], 1);
    EXPECT_EQ(P().RewardedAdsTimesDay, 0);
    P().RewardedAdsTimesDay = 2;
    Advance(3600);
    EXPECT_EQ(events["NEW_DAY_STARTED"], 1);
    EXPECT_EQ(P().RewardedAdsTimesDay, 2);
    // From 05:00:01 to the same time the next day, which crosses one more reset within a single
    // frame.
    Advance(86400);
    EXPECT_EQ(events["NEW_DAY_STARTED"], 2);
    EXPECT_EQ(P().RewardedAdsTimesDay, 0);
}

TEST_F(ScheduledUpdates, TheNewDayComesAtTheResetHourOfThePlayersZone) {
    struct Case {
        const char* name;
        int offsetHours;
        DateTime before;  // a minute before the reset in that zone
    };
    const Case cases[] = {
        {"three hours east: 04:00 local is 01:00 UTC", 3, Utc(2024, 3, 5, 0, 59)},
        {"five hours west: 04:00 local is 09:00 UTC", -5, Utc(2024, 3, 5, 8, 59)},
        {"east across midnight: 04:00 local is 21:00 UTC the day before", 7, Utc(2024, 3, 4, 20, 59)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Zone and clock come before StartUpdating, which is called again for each row so that the
        // manager counts from the new time. The third row's clock lies before the second's and
        // could otherwise look like a clock set back.
        P().UtcOffset = TimeSpan::FromHours(c.offsetHours);
        SetClock(c.before);
        EventCounter events({"NEW_DAY_STARTED"});
        manager->StartUpdating();
        Advance(50);
        EXPECT_EQ(events["NEW_DAY_STARTED"], 0);
        Advance(20);
        EXPECT_EQ(events["NEW_DAY_STARTED"], 1);
    }
}

TEST_F(ScheduledUpdates, AClockSetBackGrantsNothingTwice) {
    SetClock(Utc(2024, 3, 5, 3, 59, 50));
    EventCounter events({"NEW_DAY_STARTED"});
    manager->StartUpdating();
    Hold("energy", 0);
    P().ResourcesTimers["energy"] = Now();
    // 130 s give 2 units and leave the timer at 04:01:50; the 04:00 reset is passed on the way.
    Advance(130);
    EXPECT_EQ(Held("energy"), 2);
    EXPECT_EQ(events["NEW_DAY_STARTED"], 1);
    P().RewardedAdsTimesDay = 2;

    SetClock(Utc(2024, 3, 5, 3, 0, 0));  // the device was set back an hour
    Advance(1);
    EXPECT_TRUE(Logged("the game clock went back"));
    // The clock is at 04:00:01, past the reset for the second time but still before the timer at
    // 04:01:50.
    Advance(3600);  // through 04:00 again
    EXPECT_EQ(events["NEW_DAY_STARTED"], 1);
    EXPECT_EQ(P().RewardedAdsTimesDay, 2);
    EXPECT_EQ(Held("energy"), 2) << "regeneration waits for the clock to pass its timer again";
    // 04:03:01 is 71 s after the timer, so one more unit is due.
    Advance(180);
    EXPECT_EQ(Held("energy"), 3);
}

TEST_F(ScheduledUpdates, AMonthLongAbsenceIsCaughtUpInOneStep) {
    EventCounter events({"NEW_DAY_STARTED", "MARKET_REFRESHED"});
    manager->StartUpdating();
    Hold("energy", 0);
    P().ResourcesTimers["energy"] = Now();
    // Fuel has to run out first, since its regeneration is off until then.
    AddResource(P(), "fuel", -10, "race", "na");
    P().raceLeagueCupsValue = 0;
    P().raceLeagueCupsLastRefreshTime = Now();
    P().RewardedAdsTimesDay = 4;
    Advance(1.5);
    // Taken after the start and the first frame, so refreshes raised there do not count as part of
    // the catch-up.
    const int marketsBefore = events["MARKET_REFRESHED"];

    // Thirty resets lie in between, yet one new day and one market refresh are raised, and the
    // amounts stop at their maximum.
    SetClock(Now() + TimeSpan{30 * TimeSpan::TicksPerDay});  // the game resumes 30 days later
    Advance(1.0 / 30);
    EXPECT_EQ(Held("energy"), 5);
    EXPECT_EQ(Held("fuel"), 10);
    EXPECT_EQ(P().raceLeagueCupsValue, 10);
    EXPECT_EQ(events["NEW_DAY_STARTED"], 1);
    EXPECT_EQ(events["MARKET_REFRESHED"], marketsBefore + 1);
    EXPECT_EQ(P().RewardedAdsTimesDay, 0);
    // Another frame must not find further days to work off.
    Advance(1.0 / 30);
    EXPECT_EQ(events["NEW_DAY_STARTED"], 1);
}

TEST_F(ScheduledUpdates, AnOfferIsAddedOnceWhenItsConditionIsFirstMet) {
    EventCounter events({"SPECIAL_OFFER_UPDATED"});
    // The manager is not started here: the change handler of AddResource adds the offer. Offer 2
    // asks for silver above 0, which is met as well, but it is inactive, so a single entry is
    // expected.
    Hold("silver", 1000);
    AddResource(P(), "silver", 4000, "race", "na");
    EXPECT_TRUE(P().Bank.SpecialOffers.empty()) << "5000 is not above 5000";
    AddResource(P(), "silver", 1, "race", "na");
    ASSERT_EQ(P().Bank.SpecialOffers.size(), 1u);
    EXPECT_EQ(P().Bank.SpecialOffers[0].Id, 1);
    EXPECT_EQ(P().Bank.SpecialOffers[0].Expires, Now() + TimeSpan::FromSeconds(3600));
    AddResource(P(), "silver", 1000, "race", "na");
    EXPECT_EQ(P().Bank.SpecialOffers.size(), 1u);
    EXPECT_EQ(events["SPECIAL_OFFER_UPDATED"], 1);
}

TEST_F(ScheduledUpdates, GoldGainsAreReportedAsPurchasedOrEarnedBySource) {
    std::vector<std::pair<LogAppEventType, std::string>> events;
    const auto listener = Events::EventHandler::Keyed(this, 1, [&](Events::Event& e) {
        // The cast relies on this id being raised with this event type. The gains here carry a
        // Source, while the spending has none and is read by its Resource.
        auto& log = static_cast<LogAppBasicEvent&>(e);
        const auto& args = log.ArgumentParameters;
        events.emplace_back(log.EventType, args.count("Source") ? args.at("Source").get<std::string>()
                                                                : args.at("Resource").get<std::string>());
    });
    EventManager::AddEventListener(LogAppBasicEvent::ID, listener);
    std::vector<std::pair<int, AccrualType>> accruals;
    DevToDevManager::OnCurrencyAccrual = [&](int amount, const std::string&, AccrualType type) {
        accruals.emplace_back(amount, type);
    };
    AddResource(P(), "gold", 10, "market", "na");
    AddResource(P(), "gold", 5, "race", "na");
    AddResource(P(), "gold", -7, "market", "booster_silver");
    // The hook and the listener hold references to local vectors, so both must be gone before the
    // test returns.
    DevToDevManager::OnCurrencyAccrual = nullptr;
    EventManager::RemoveEventListener(LogAppBasicEvent::ID, listener);

    using E = LogAppEventType;
    EXPECT_EQ(events, (std::vector<std::pair<E, std::string>>{
                          {E::GoldClaim, "market"}, {E::GoldClaim, "race"}, {E::GoldUse, "booster_silver"}}));
    // The source decides the kind: market counts as purchased, race as earned. Spending 7 is
    // logged as use but is no accrual.
    EXPECT_EQ(accruals, (std::vector<std::pair<int, AccrualType>>{{10, AccrualType::Purchased}, {5, AccrualType::Earned}}));
}

TEST_F(ScheduledUpdates, ExperienceGainsFeedTheLevelUpAndTheLevelAchievement) {
    // 350 lies between the limits 300 and 720, so the achievement receives level 2 and not the
    // points. The gain is also kept in NewPlayerExperience, which CheckOnNewLevel later uses up.
    AddResource(P(), "xp", 350, "race", "na");
    EXPECT_EQ(user->NewPlayerExperience, 350);
    EXPECT_TRUE(user->UpdateExpRank);
    const auto level = std::find_if(P().Achievements.begin(), P().Achievements.end(),
                                    [](const auto& a) { return a.Id == "xp_level"; });
    ASSERT_NE(level, P().Achievements.end());
    EXPECT_EQ(level->Progress, 2);
}

TEST_F(ScheduledUpdates, TheStartSequenceDropsOffersTheConfigurationNoLongerHas) {
    P().Bank.SpecialOffers.push_back({});
    P().Bank.SpecialOffers.back().Id = 1;
    // 99 and 98 stand next to each other, so the removal must not skip the entry that moves into a
    // freed place.
    P().Bank.SpecialOffers.push_back({});
    P().Bank.SpecialOffers.back().Id = 99;
    P().Bank.SpecialOffers.push_back({});
    P().Bank.SpecialOffers.back().Id = 98;
    manager->StartUpdating();
    ASSERT_EQ(P().Bank.SpecialOffers.size(), 1u);
    EXPECT_EQ(P().Bank.SpecialOffers[0].Id, 1);
}

TEST_F(ScheduledUpdates, TasksTheConfigurationNoLongerNamesAreDroppedAndSaid) {
    const std::string knownSlot = GlobalData::Configurations->TimeSlotsTasks.at(0).id;
    DataModel::TimeTasksData gone;
    gone.ResourceId = "no_such_resource";
    gone.Cars = {"car_a"};
    // BaseConfig has no TimeTasks table, so this task finds no row.
    P().TimeTasks = {gone};
    DataModel::TimeSlotsTasksData goneSlot;
    goneSlot.Id = "no_such_slots";
    DataModel::TimeSlotsTasksData keptSlot;
    keptSlot.Id = knownSlot;
    P().TimeSlotsTasks = {goneSlot, keptSlot};
    manager->StartUpdating();
    // The loops ask for the named entries to be gone, not for empty lists, so entries added by the
    // start would do no harm.
    for (const auto& task : P().TimeTasks) EXPECT_NE(task.ResourceId, "no_such_resource");
    for (const auto& task : P().TimeSlotsTasks) EXPECT_NE(task.Id, "no_such_slots");
    EXPECT_TRUE(std::ranges::any_of(P().TimeSlotsTasks, [&](const auto& t) { return t.Id == knownSlot; }));
    // The message quotes the task as JSON, so a dropped entry can still be identified from the
    // log.
    EXPECT_TRUE(Logged("the time task {\"ResourceId\":\"no_such_resource\""));
    EXPECT_TRUE(Logged("names no TimeTasks row by its ResourceId: it is dropped"));
    EXPECT_TRUE(Logged("the time-slot task {\"Id\":\"no_such_slots\""));
    EXPECT_TRUE(Logged("names no TimeSlotsTasks row: it is dropped"));
}

}  // namespace
