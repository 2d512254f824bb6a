/** @file boosters_utils_test.cpp Whether a booster is in force, its end and its daily limit. */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "economy/boosters_utils.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "state/global_data.h"

namespace {

// Puts booster records straight into the profile, dated relative to a fixed clock, and calls the
// booster checks on them. Each test then looks at what is left of the records and at how many
// SAVE_GAME events were sent. Both configured boosters last 3600 seconds; the silver one has no
// daily limit and the crate one allows three uses a day.
class BoostersTest : public testing_support::GlobalsTest {
protected:
    BoostersTest() {
        config = std::make_shared<Configurations>();
        config->Boosters = {BoosterConfig{"booster_silver", 3600, 50, 0, ""},
                            BoosterConfig{"booster_crate_time", 3600, 2, 3, ""}};
        GlobalData::Configurations = config;
        GlobalData::UserProfile = std::make_shared<UserData>();
        GameDateTime::Initialize(*DateTime::FromParts(2026, 3, 10, 12, 0, 0, DateTimeKind::Utc));
        // Read once, after the clock is set. The tests date their records from this value and
        // compare it exactly with times written by the checked code.
        now = GameDateTime::UtcNow();
        EventManager::AddEventListener("SAVE_GAME", Saves());
    }
    ~BoostersTest() override {
        EventManager::RemoveEventListener("SAVE_GAME", Saves());
        GlobalData::UserProfile.reset();
    }
    // Each call builds a new handler around a new lambda. The fixture and the number 0 form its
    // key, which lets the destructor remove what the constructor added.
    Events::EventHandler Saves() {
        return Events::EventHandler::Keyed(this, 0, [this](Events::Event&) { ++saves; });
    }
    std::vector<DataModel::BoosterData>& Boosters() { return GlobalData::UserProfile->UserProfileData->Boosters; }
    DataModel::BoosterData Booster(const std::string& id, DateTime started, float used = 0) {
        DataModel::BoosterData b;
        b.Id = id;
        b.Started = started;
        b.LastUpdate = started;
        b.UsedInDay = used;
        return b;
    }

    std::shared_ptr<Configurations> config;
    DateTime now;
    int saves = 0;
};

TEST_F(BoostersTest, NoRecordOrNoRowIsNotInForceAndAKindWithoutRowKeepsItsRecord) {
    EXPECT_FALSE(BoostersUtils::CheckActiveBooster("booster_silver"));
    EXPECT_EQ(saves, 0);
    // The configuration has no row for this id, so no end can be worked out. The record must
    // survive unchanged and nothing may be saved.
    Boosters() = {Booster("booster_crate_cards", now)};
    EXPECT_FALSE(BoostersUtils::CheckActiveBooster("booster_crate_cards"));
    ASSERT_EQ(Boosters().size(), 1u);
    EXPECT_EQ(Boosters()[0], Booster("booster_crate_cards", now));
    EXPECT_EQ(saves, 0);
}

TEST_F(BoostersTest, InForceAtItsEndAndDeletedOnlyStrictlyPastIt) {
    const TimeSpan hour = TimeSpan::FromSeconds(3600);
    // Started 3600 seconds ago, so the end falls exactly on now and still counts as in force. The
    // record below ends one second earlier and is deleted with one save.
    Boosters() = {Booster("booster_silver", now - hour)};
    EXPECT_TRUE(BoostersUtils::CheckActiveBooster("booster_silver")) << "exactly at the end";
    EXPECT_EQ(Boosters().size(), 1u);
    EXPECT_EQ(saves, 0);

    Boosters() = {Booster("booster_silver", now - hour - TimeSpan::FromSeconds(1))};
    EXPECT_FALSE(BoostersUtils::CheckActiveBooster("booster_silver"));
    EXPECT_TRUE(Boosters().empty());
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(BoostersUtils::CheckActiveBooster("booster_silver"));
    EXPECT_EQ(saves, 1) << "nothing left to delete, nothing saved";
}

TEST_F(BoostersTest, TheDailyLimitHoldsUntilTheResetAndTheResetInstantItselfResetsNothing) {
    const DateTime reset = GameDateTime::GetLastDayResetTime();
    ASSERT_LE(reset, now);
    // Bought a minute before the reset, with the day's three uses spent.
    auto spent = Booster("booster_crate_time", now - TimeSpan::FromSeconds(60), 3);
    // The helper set the last change to the start. Moved onto the reset, it belongs to the current
    // day, so the three uses still count.
    spent.LastUpdate = reset;
    Boosters() = {spent};
    EXPECT_FALSE(BoostersUtils::CheckActiveBooster("booster_crate_time")) << "last change at the reset counts as after it";
    EXPECT_EQ(Boosters()[0].UsedInDay, 3);
    EXPECT_EQ(saves, 0);

    // One second before the reset the uses belong to the day before. The check sets 3 back to 0,
    // stamps the record with now and saves once. The booster itself began a minute ago, so only
    // the limit decides here.
    Boosters()[0].LastUpdate = reset - TimeSpan::FromSeconds(1);
    EXPECT_TRUE(BoostersUtils::CheckActiveBooster("booster_crate_time"));
    EXPECT_EQ(Boosters()[0].UsedInDay, 0);
    EXPECT_EQ(Boosters()[0].LastUpdate, now);
    EXPECT_EQ(saves, 1);

    // Without a daily limit the use count never matters.
    Boosters() = {Booster("booster_silver", now, 99)};
    EXPECT_TRUE(BoostersUtils::CheckActiveBooster("booster_silver"));
}

TEST_F(BoostersTest, DeletingByRecordTakesThatRecordAndByIdTheFirstOfItsKind) {
    Boosters() = {Booster("booster_silver", now), Booster("booster_silver", now + TimeSpan::FromSeconds(5)),
                  Booster("booster_crate_time", now)};
    // Both silver records share an id, so the start left at index 0 shows that the second one
    // went.
    BoostersUtils::DeleteBooster(&Boosters()[1]);
    ASSERT_EQ(Boosters().size(), 2u);
    EXPECT_EQ(Boosters()[0].Started, now);
    EXPECT_EQ(saves, 1);
    const DataModel::BoosterData stranger = Booster("booster_silver", now);
    BoostersUtils::DeleteBooster(&stranger);  // equal to a record, but not one of the profile's
    // The cast names the overload that takes a record. Null changes nothing and saves nothing.
    BoostersUtils::DeleteBooster(static_cast<const DataModel::BoosterData*>(nullptr));
    EXPECT_EQ(Boosters().size(), 2u);
    EXPECT_EQ(saves, 1);
    BoostersUtils::DeleteBooster("booster_silver");
    ASSERT_EQ(Boosters().size(), 1u);
    EXPECT_EQ(*Boosters()[0].Id, "booster_crate_time");
    EXPECT_EQ(saves, 2);
}

}  // namespace
