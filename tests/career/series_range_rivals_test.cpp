/** @file series_range_rivals_test.cpp Bots fitted into a strength window along the range car, and counting series wins. */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/console.h"
#include "engine/random.h"
#include "profile/car_data_extensions.h"
#include "profile/car_data_extensions_look.h"
#include "profile/car_data_extensions_params.h"
#include "profile/profile_data.h"
#include "race/car_data_extensions_race.h"
#include "race/generation/series_utils_race.h"
#include "race/race_fixture.h"
#include "race/race_member.h"

namespace {

/// Four active models besides the range car; the profile drives the second.
class SeriesRangeTest : public race_test::RaceTest {
protected:
    // Builds the range car d_c, between whose values bots are scaled, and three more models beside
    // the fixture's first car. With car_b as the player's car, three models are left for rivals.
    SeriesRangeTest() {
        config->Cars.front().weight = {1000, 1000};
        config->Cars.front().gearboxTime = {0.5f, 0.3f};
        config->Cars.front().grip = {1, 2};
        // A copy and not a reference: each push_back below may move the elements of Cars, which
        // would leave a reference dangling.
        const CarConfig a = config->Cars.front();
        CarConfig range = a;
        range.id = "d_c";
        // Inactive, so the range car is never drawn as a rival's model, yet it can still be found
        // by its id.
        range.active = 0;
        range.enginePower = {50, 1500};
        range.nitroPower = {20, 300};
        range.mass = {1500, 1000};
        range.traction = {0.7f, 1.3f};
        range.nitroTimeMax = {3, 8};
        config->Cars.push_back(range);
        for (const char* id : {"car_b", "car_c", "car_d"}) {
            CarConfig other = a;
            other.id = id;
            config->Cars.push_back(other);
        }
        // Runs after the last car is added; a test that changes Cars has to call it again.
        Configurations::Optimize(*config);
        user->UserProfileData = std::make_shared<DataModel::ProfileData>();
        user->UserProfileData->ActiveCarModel = "car_b";
        // Misses reads the whole console log, so messages from earlier tests must go first.
        Console::Clear();
    }

    // Counts failed fits by comparing the full log text, its spelling and trailing blank included.
    // A change to the message makes the count 0, and the main test would then pass without
    // checking anything.
    static int Misses() {
        int count = 0;
        for (const auto& entry : Console::GetFullConsoleLog())
            count += entry.Text == "Generating bot by cog break, loopCounter exceded. ";
        return count;
    }
};

TEST_F(SeriesRangeTest, RivalsTakeNeitherThePlayersModelNorOneTwiceAndLandInTheWindowWeakestFirst) {
    const auto player = Car();
    // The player's own nitro time is the ceiling for each bot below, whatever window it is fitted
    // into.
    const float nitroTime = CarDataExtensions::CalculateCarParamPlayer(*player, CarParameterType::NITRO_MAX_TIME);
    // Fitting is random, so six fixed seeds are run over three windows. That gives 54 bots,
    // repeatable from run to run.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        engine::Random::Seed(seed);
        for (const auto& [low, high] : std::vector<std::pair<int, int>>{{950, 1050}, {95, 105}, {400, 420}}) {
            const auto bots = SeriesUtils::GenerateRangeRivals(player, low, high, 3);
            ASSERT_EQ(bots.size(), 3u);
            std::set<std::string> models;
            // Holds the last bot's strength. Starting from 0 lets the first bot pass, and equal
            // strengths are allowed.
            int previous = 0;
            for (const auto& bot : bots) {
                const int cog = CarDataExtensions::GetCog(*bot);
                EXPECT_TRUE(cog >= low && cog <= high) << cog << " not in " << low << ".." << high;
                EXPECT_GE(cog, previous);
                previous = cog;
                const std::string model = bot->CarData()->Model.value_or("");
                EXPECT_NE(model, "car_b") << "the player's active model";
                EXPECT_NE(model, "d_c");
                models.insert(model);
                EXPECT_EQ(bot->CarData()->Stars, 1);
                EXPECT_EQ(bot->MemberType, RaceMemberType::Bot);
                EXPECT_EQ(bot->Parameters->Control, 1);
                EXPECT_LE(bot->Parameters->NitroMaxTime, nitroTime);
                ASSERT_TRUE(bot->Info && bot->Info->Nickname);
                // The expected plate is made by the game's own rule: the bot's nickname goes
                // through FixNickname on an empty car, and the bot's car must carry the same
                // result.
                DataModel::CarData plate;
                plate.Nickname = bot->Info->Nickname;
                CarDataExtensions::FixNickname(plate);
                EXPECT_EQ(bot->CarData()->Nickname, plate.Nickname);
            }
            EXPECT_EQ(models.size(), 3u) << "seed " << seed;
        }
    }
    EXPECT_EQ(Misses(), 0);
}

TEST_F(SeriesRangeTest, FewerFreeModelsThanAskedGiveFewerRivals) {
    // Four active models less the player's leave three. The list is cut short rather than using a
    // model twice.
    const auto bots = SeriesUtils::GenerateRangeRivals(Car(), 95, 105, 5);
    EXPECT_EQ(bots.size(), 3u);
}

TEST_F(SeriesRangeTest, AnUnreachableWindowKeepsTheLastOfItsAttemptsAndSaysSo) {
    // Below reach: the progress halves towards 0, where the range still rates above 1.
    auto bots = SeriesUtils::GenerateRangeRivals(Car(), 1, 2, 1);
    // The failed fit still yields a rival, so a race is not left without an opponent.
    ASSERT_EQ(bots.size(), 1u);
    EXPECT_GT(CarDataExtensions::GetCog(*bots[0]), 2);
    EXPECT_EQ(Misses(), 1);

    // Above reach: the bot stays a finite car however long the walk up lasts.
    bots = SeriesUtils::GenerateRangeRivals(Car(), 1000000000, 1000000001, 1);
    ASSERT_EQ(bots.size(), 1u);
    // The result lies below the window, positive and finite, which shows that the long climb did
    // not overflow the strength or the power.
    const int cog = CarDataExtensions::GetCog(*bots[0]);
    EXPECT_GT(cog, 0);
    EXPECT_LT(cog, 1000000000);
    EXPECT_TRUE(std::isfinite(bots[0]->Parameters->Power));
    EXPECT_EQ(bots[0]->Parameters->Control, 1);
    // The log is not cleared between the two halves, so this is one miss from each.
    EXPECT_EQ(Misses(), 2);
}

TEST_F(SeriesRangeTest, WithoutTheRangeCarNothingIsScaledAndTheGapIsReported) {
    // Optimize has to follow the erase, so that whatever it derived from the car list no longer
    // knows d_c.
    config->Cars.erase(std::find_if(config->Cars.begin(), config->Cars.end(), [](const CarConfig& c) { return c.id == "d_c"; }));
    Configurations::Optimize(*config);
    // Set up before the call, since it records only the errors raised while it exists.
    testing_support::ErrorEvents errors;
    EXPECT_EQ(SeriesUtils::GenerateRangeRivals(Car(), 10, 20, 2).size(), 2u);
    // One report for the whole call and not one for each of the two rivals.
    EXPECT_EQ(errors.entries.size(), 1u);
}

TEST(SeriesCountWin, CountsUpToSevenAndDropsThePendingReset) {
    DataModel::SeriesProgressData series;
    // A win counted while a reset is pending also clears the flag; otherwise the later reset would
    // wipe out the win just counted.
    series.ResetWins = true;
    SeriesUtils::CountWin(series);
    EXPECT_EQ(series.Wins, 1);
    EXPECT_FALSE(series.ResetWins);
    series.Wins = 7;
    SeriesUtils::CountWin(series);
    EXPECT_EQ(series.Wins, 7);
    // A damaged count is brought back into range: -3 plus the win is -2, raised to 0.
    series.Wins = -3;
    SeriesUtils::CountWin(series);
    EXPECT_EQ(series.Wins, 0);
}

}  // namespace
