/** @file series_range_rivals_test.cpp Bots fitted into a strength range along the range car, and counting series wins. */
#include <gtest/gtest.h>

#include "career/series_utils.h"
#include "garage/rules/car_data_extensions_params.h"
#include "race/race_fixture.h"
#include "race/race_member.h"

namespace {

class SeriesRangeTest : public race_test::RaceTest {
protected:
    SeriesRangeTest() {
        CarConfig range = config->Cars.front();
        range.id = "d_c";
        range.active = 0;
        range.enginePower = {50, 1500};
        range.nitroPower = {20, 300};
        range.mass = {1500, 1000};
        range.traction = {0.7f, 1.3f};
        config->Cars.push_back(range);
        Configurations::Optimize(*config);
    }
};

TEST_F(SeriesRangeTest, BotsLandInTheRangeOnActiveModelsWithOneStarWeakestFirst) {
    for (const auto& [low, high] : std::vector<std::pair<int, int>>{{950, 1050}, {95, 105}, {400, 420}}) {
        const auto bots = SeriesUtils::GenerateRangeRivals(Car(), low, high, 3);
        ASSERT_EQ(bots.size(), 3u);
        int previous = 0;
        for (const auto& bot : bots) {
            const int cog = CarDataExtensions::GetCog(*bot);
            EXPECT_TRUE(cog >= low && cog <= high) << cog << " not in " << low << ".." << high;
            EXPECT_GE(cog, previous);
            previous = cog;
            EXPECT_EQ(bot->CarData()->Model, "car_a");  // the only active model
            EXPECT_EQ(bot->CarData()->Stars, 1);
            EXPECT_EQ(bot->MemberType, RaceMemberType::Bot);
        }
    }
}

TEST_F(SeriesRangeTest, AnUnreachableRangeStopsAfterItsTriesAndWithoutTheRangeCarNothingIsScaled) {
    const auto bots = SeriesUtils::GenerateRangeRivals(Car(), 1000000, 1000001, 1);
    ASSERT_EQ(bots.size(), 1u);
    EXPECT_LT(CarDataExtensions::GetCog(*bots[0]), 1000000);

    config->Cars.pop_back();
    Configurations::Optimize(*config);
    testing_support::ErrorEvents errors;
    EXPECT_EQ(SeriesUtils::GenerateRangeRivals(Car(), 10, 20, 2).size(), 2u);
    EXPECT_EQ(errors.entries.size(), 1u);
}

TEST(SeriesCountWin, CountsUpToSevenAndDropsThePendingReset) {
    DataModel::SeriesProgressData series;
    series.ResetWins = true;
    SeriesUtils::CountWin(series);
    EXPECT_EQ(series.Wins, 1);
    EXPECT_FALSE(series.ResetWins);
    series.Wins = 7;
    SeriesUtils::CountWin(series);
    EXPECT_EQ(series.Wins, 7);
    series.Wins = -3;
    SeriesUtils::CountWin(series);
    EXPECT_EQ(series.Wins, 0);
}

}  // namespace
