/** @file race_hud_texts_test.cpp The HUD's times, progress, gaps and goal counters. */
#include "race/screens/race_hud_texts.h"

#include <gtest/gtest.h>

namespace {

using namespace RaceHudTexts;

// RaceTime never splits off minutes: 75.5 s stays "75.500". Seconds are padded to two digits,
// decimals to three, and a negative time reads as zero.
TEST(RaceHudTexts, RaceTimesCountEverySecond) {
    EXPECT_EQ(RaceTime(75.5f), "75.500") << "a championship race at 75.5 s";
    EXPECT_EQ(RaceTime(64.25f), "64.250") << "a drag race at 64.25 s";
    EXPECT_EQ(RaceTime(61.5f), "61.500") << "a time trial at 61.5 s";
    EXPECT_EQ(RaceTime(2.0f), "02.000");
    EXPECT_EQ(RaceTime(-1.0f), "00.000");
}

TEST(RaceHudTexts, TimeLeftShowsMinutesSecondsAndHundredths) {
    // 83.456 s is 1 minute, 23 seconds and 45 hundredths; the remaining 6 thousandths are cut off,
    // not rounded up.
    EXPECT_EQ(TimeLeft(83.456f), "01:23:45");
    EXPECT_EQ(TimeLeft(-4.0f), "00:00:00") << "run out";
    // 3725 s is 62 times 60 plus 5, and there is no hour field to carry into.
    EXPECT_EQ(TimeLeft(3725.0f), "62:05:00") << "an hour or more in total minutes";
}

TEST(RaceHudTexts, ProgressIsNotClampedAndAZeroSpanReadsZero) {
    // The value is placed within the span: (0.55 - 0.1) / 0.8 is 0.5625, shown as 56. The same sum
    // gives -6.25 and 106.25 for the next two.
    EXPECT_EQ(Percent(0.55f, 0.1f, 0.9f), 56);
    EXPECT_EQ(Percent(0.05f, 0.1f, 0.9f), -6) << "before the start line";
    EXPECT_EQ(Percent(0.95f, 0.1f, 0.9f), 106) << "past the finish";
    // Start and end coincide here, so the division has to be avoided.
    EXPECT_EQ(Percent(0.5f, 0.3f, 0.3f), 0);
    EXPECT_FLOAT_EQ(Fraction(0.5f, 0.0f, 1.0f), 0.5f);
}

TEST(RaceHudTexts, GapsAndPrizeAmounts) {
    // -0.0504 of a 2000 m track is -100.8 m; the sign is dropped and the fraction cut.
    EXPECT_EQ(Metres(-0.0504f, 2000), "100");
    EXPECT_EQ(Metres(0.0f, 2000), "0");
    // TwoDecimals drops the decimals of a whole number, whereas Fixed2 keeps both.
    EXPECT_EQ(TwoDecimals(2.345f), "2.34");
    EXPECT_EQ(TwoDecimals(3.0f), "3");
    EXPECT_EQ(Fixed2(12.0f), "12.00");
}

// Parameters are keyed by their index, which matters because goals read their target from
// different indices.
RaceGoal Goal(RaceGoalType type, std::map<int, RaceGoalParameter> parameters) {
    RaceGoal goal;
    goal.Type = type;
    goal.Parameters = std::move(parameters);
    return goal;
}

TEST(RaceHudTexts, GoalStatusByGoal) {
    struct Case {
        RaceGoal goal;
        int counter;
        float trackTime;
        std::string status;
    };
    // Time limits show what is left: 100 - 16.544 is 83.456 s, and an overrun stays at zero.
    // Counters stop at their target, so 7 of 5 reads "5/5". CheckpointsDynamic takes its target
    // from parameter 1, not 0. LimitDamage shows the hits left, 3 - 1 = 2, and does not go below
    // 0.
    const Case cases[] = {
        {Goal(RaceGoalType::FinishFirst, {}), 0, 10, ""},
        {Goal(RaceGoalType::TimeLimit, {{0, 100.0f}}), 0, 16.544f, "01:23:45"},
        {Goal(RaceGoalType::TimeLimit, {{0, 10.0f}}), 0, 16.544f, "00:00:00"},
        {Goal(RaceGoalType::CheckpointsStatic, {{0, 5}}), 7, 0, "5/5"},
        {Goal(RaceGoalType::SlalomScore, {{0, 8}}), 3, 0, "3/8"},
        {Goal(RaceGoalType::CheckpointsDynamic, {{0, 1}, {1, 6}}), 2, 0, "2/6"},
        {Goal(RaceGoalType::LimitDamage, {{0, 3}}), 5, 0, "0"},
        {Goal(RaceGoalType::LimitDamage, {{0, 3}}), 1, 0, "2"},
        {Goal(RaceGoalType::Parrot, {}), 4, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GoalStatus(c.goal, c.counter, c.trackTime), c.status) << static_cast<int>(c.goal.Type);
}

TEST(RaceHudTexts, DriftGoalsCountTowardTheirTargets) {
    DriftState state;
    state.metersTotal = 600;
    // The parameter is a percentage of the track: 30% of 2000 m makes 600 m, which the state has
    // just reached.
    const DriftCounter total = DriftGoal(Goal(RaceGoalType::DriftMetersTotal, {{0, 30}}), state, 2000);
    EXPECT_TRUE(total.applies);
    EXPECT_EQ(total.required, 600);
    EXPECT_FLOAT_EQ(total.progress, 1);

    const DriftCounter zero = DriftGoal(Goal(RaceGoalType::DriftZigZag, {{0, 0}}), state, 2000);
    EXPECT_FLOAT_EQ(zero.progress, 1) << "a target of 0 counts as reached, not a division by zero";
    // This goal carries no parameters; its target is the state's driftPointsNeed.
    state.driftPointsNeed = 0;
    EXPECT_FLOAT_EQ(DriftGoal(Goal(RaceGoalType::DriftPoints, {}), state, 2000).progress, 1);
    EXPECT_FALSE(DriftGoal(Goal(RaceGoalType::FinishFirst, {}), state, 2000).applies);
}

}  // namespace
