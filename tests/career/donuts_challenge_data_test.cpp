/** @file donuts_challenge_data_test.cpp The records a donuts challenge opens the donuts screen
 * with. */
#include "career/donuts_challenge_data.h"

#include <gtest/gtest.h>

#include "config/event_records.h"

namespace {

// Checks how a challenge's type text becomes the data for the donuts screen, with Row supplying a
// config that has just an id and that text.
ChallengeConfig Row(int id, const char* type) {
    ChallengeConfig row;
    row.id = id;
    row.challengeType = type;
    return row;
}

TEST(DonutsChallengeData, TheKindGivesTheFigureAndTheGoalTheDonutsToWin) {
    struct Case {
        const char* type;
        DonutsType figure;
        int toWin;
    };
    // The word before the colon picks the figure and the number after it the goal. 4.9 is cut to
    // 4, 0 is raised to 1, and an unreadable or absent number gives 5.
    for (const Case& c :
         {Case{"eight:3", DonutsType::TwoPoints, 3}, Case{"donuts:4.9", DonutsType::OnePoint, 4},
          Case{"donuts:0", DonutsType::OnePoint, 1}, Case{"eight:hard", DonutsType::TwoPoints, 5},
          Case{"donuts", DonutsType::OnePoint, 5}}) {
        const auto data = DonutsChallengeData::FromChallenge(Row(21, c.type));
        ASSERT_TRUE(data.has_value()) << c.type;
        EXPECT_EQ(data->type, c.figure) << c.type;
        EXPECT_EQ(data->toWin, c.toWin) << c.type;
        EXPECT_EQ(data->id, 21);
        EXPECT_TRUE(data->isChallenge);
        EXPECT_TRUE(data->startMinigameNow);
    }
    // Other kinds yield no data at all.
    EXPECT_FALSE(DonutsChallengeData::FromChallenge(Row(22, "startstop:3")).has_value());
}

}  // namespace
