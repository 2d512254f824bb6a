/** @file year_of_play_test.cpp A year of play on the built-in configuration keeps the profile within its bounds and valid. */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/year_of_play.h"
#include "profile/user_profile_extensions_save.h"
#include "rules_fixture.h"

using namespace rules_test;

namespace {

using YearOfPlayTest = RulesTest;

TEST_F(YearOfPlayTest, AYearOfDailyPlayStaysWithinBoundsAndValid) {
    std::ifstream file(NIGHTLANE_BUILTIN_CONFIG_JSON);
    std::stringstream text;
    text << file.rdbuf();
    GlobalData::Configurations = Configurations::Load(text.str());
    user->UserProfileData->LastGameClientVersion = 0;  // a first start: the configured starting profile
    auto& manager = engine().CreateObject("Updates").AddComponent<UserShedulledUpdatesManager>();
    EventCounter events({"NEW_DAY_STARTED"});

    const auto year = testing_support::PlayAYear(engine(), manager, 365, 2024);
    EXPECT_EQ(year.days, 365);
    EXPECT_TRUE(year.faults.empty()) << year.faults.front();
    EXPECT_EQ(events["NEW_DAY_STARTED"], 365);
    EXPECT_EQ(Now(), Utc(2024, 3, 5, 12) + TimeSpan{365 * TimeSpan::TicksPerDay});
    ASSERT_FALSE(user->Cars.empty());
    EXPECT_LE(user->Cars.front()->Fuel, 10);
    EXPECT_GT(Held("xp"), 0);
}

}  // namespace
