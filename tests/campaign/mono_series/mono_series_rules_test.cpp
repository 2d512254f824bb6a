/** @file mono_series_rules_test.cpp The ladder's stage statuses, reach, new mark, shares and records. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/mono_series/mono_series_rules.h"
#include "profile/profile_data.h"
#include "race/screens/post_race_rules.h"

namespace {

using S = MonoSeriesStageStatus;

// The prize has a default, so tests about cogs and reach can leave it out. The first entry of cog
// is the one needed to enter the stage, which is what the reach checks compare with.
MonoSeriesConfig Stage(int id, std::vector<int> cog, std::string prize = "silver:100") {
    MonoSeriesConfig stage;
    stage.id = id;
    stage.cog = std::move(cog);
    stage.prize = std::move(prize);
    return stage;
}

// Entry cogs are 250 and 400, so a car of cog 300 reaches stage 1 and is shut out of stage 2. The
// tests below count on this gap.
const std::vector<MonoSeriesConfig> kLadder{Stage(1, {250, 300}), Stage(2, {400, 450})};

// The two numbers differ in meaning: finished is the last stage won and last is the last stage
// started. A loss on stage 1 is therefore Progress(0, 1), a win Progress(1, 1).
DataModel::MonoSeriesProgressData Progress(int finished, int last) {
    DataModel::MonoSeriesProgressData progress;
    progress.carModel = "car";
    progress.finishedId = finished;
    progress.lastId = last;
    return progress;
}

// A car of cog 300 climbing a ladder of stage 1 at 250 and stage 2 at 400.
TEST(MonoSeriesRules, ACarsStagesOpenCountAndNewMarkFollowItsStartsAndWins) {
    struct Case {
        const char* when;
        int finished, last;
        S first, second;
        int open;
        bool isNew;
    };
    // Cog 300 reaches one stage, and the open count is that reach less the stages won: 1 - 0 = 1,
    // then 1 - 1 = 0 after the win. A start alone clears the new mark. Once stage 1 is won, stage
    // 2 is the current one but stays locked, as 300 is below its 400.
    for (const Case& c : std::initializer_list<Case>{
             {"new", 0, 0, S::Current, S::Next, 1, true},
             {"after losing stage 1", 0, 1, S::Current, S::Next, 1, false},
             {"after winning stage 1", 1, 1, S::Complete, S::CurrentLocked, 0, false},
         }) {
        SCOPED_TRACE(c.when);
        EXPECT_EQ(MonoSeriesRules::Status(kLadder[0], c.finished, 300), c.first);
        EXPECT_EQ(MonoSeriesRules::Status(kLadder[1], c.finished, 300), c.second);
        EXPECT_EQ(MonoSeriesRules::OpenStages(kLadder, c.finished, 300), c.open);
        EXPECT_EQ(MonoSeriesRules::IsNew(kLadder, Progress(c.finished, c.last), 300), c.isNew);
    }
}

TEST(MonoSeriesRules, ReachIsTheLastStageTheCogEntersAndNoneBelowTheFirst) {
    EXPECT_EQ(MonoSeriesRules::Reachable(kLadder, 249), 0);
    EXPECT_EQ(MonoSeriesRules::Reachable(kLadder, 250), 1) << "the entry cog itself enters";
    EXPECT_EQ(MonoSeriesRules::Reachable(kLadder, 5000), 2) << "above every entry: the last stage";
    EXPECT_EQ(MonoSeriesRules::OpenStages(kLadder, 0, 5000), 2);
    EXPECT_EQ(MonoSeriesRules::OpenStages(kLadder, 2, 5000), 0) << "after the last stage nothing is open";
    // The car has won two stages but its cog now reaches none, so reach less wins would be 0 - 2.
    // The result is held at zero.
    EXPECT_EQ(MonoSeriesRules::OpenStages(kLadder, 2, 100), 0) << "never below zero";
    EXPECT_FALSE(MonoSeriesRules::IsNew(kLadder, Progress(0, 0), 100)) << "nothing reachable is nothing new";
    EXPECT_EQ(MonoSeriesRules::NextStage(kLadder, 1)->id, 2);
    EXPECT_EQ(MonoSeriesRules::NextStage(kLadder, 2), nullptr);
}

TEST(MonoSeriesRules, TheShareIsUnroundedAndAnEmptyLadderReadsZero) {
    struct Case {
        int finished, count;
        float progress;
        const char* percent;
    };
    // A third keeps the seven significant digits of a float, hence 33.33333%. The rows with a
    // count of 0 check that nothing is divided by it: even 2 wins of 0 stages read as 0%.
    for (const Case& c : std::initializer_list<Case>{
             {3, 12, 0.25f, "25%"}, {1, 3, 1.0f / 3, "33.33333%"}, {4, 4, 1, "100%"}, {0, 0, 0, "0%"}, {2, 0, 0, "0%"}}) {
        SCOPED_TRACE(std::to_string(c.finished) + "/" + std::to_string(c.count));
        EXPECT_FLOAT_EQ(MonoSeriesRules::Progress(c.finished, c.count), c.progress);
        EXPECT_EQ(MonoSeriesRules::PercentText(c.finished, c.count), c.percent);
    }
}

TEST(MonoSeriesRules, AStageWithoutBothCogsIsLeftOutOfTheLadder) {
    // Stage 2 has one cog and stage 3 has none, so both drop out. A third cog, as in stage 1, does
    // no harm, and the stages left keep their own ids and order: 1, then 4.
    const auto stages = MonoSeriesRules::Stages({Stage(1, {45, 65, 90}), Stage(2, {90}), Stage(3, {}), Stage(4, {200, 225})});
    ASSERT_EQ(stages.size(), 2u);
    EXPECT_EQ(stages[0].id, 1);
    EXPECT_EQ(stages[1].id, 4);
}

TEST(MonoSeriesRules, APrizeWithoutAColonShowsTheAmountOne) {
    EXPECT_EQ(MonoSeriesRules::PrizeAmountText("silver:3000"), "3000");
    EXPECT_EQ(MonoSeriesRules::PrizeResourceId("silver:3000"), "silver");
    EXPECT_EQ(MonoSeriesRules::PrizeAmountText("crate_magic"), "1");
    EXPECT_EQ(MonoSeriesRules::PrizeResourceId("crate_magic"), "crate_magic");
}

TEST(MonoSeriesRules, ARecordIsMadeOnceAtZeroAndOthersAreKept) {
    DataModel::ProfileData profile;
    // Another model's record is there first, so the lookup has to match by model and add a second
    // record instead of returning the first one it meets.
    profile.MonoSeriesData.push_back(Progress(2, 3));
    profile.MonoSeriesData.back().carModel = "not_owned";
    auto& made = MonoSeriesRules::FindOrCreate(profile, "car_0");
    EXPECT_EQ(made.finishedId, 0);
    EXPECT_EQ(made.lastId, 0);
    // The write goes through the returned reference and must land in the profile itself: the
    // second lookup reads the 1 back, and the size of 2 shows that it added nothing.
    made.lastId = 1;
    EXPECT_EQ(MonoSeriesRules::FindOrCreate(profile, "car_0").lastId, 1);
    ASSERT_EQ(profile.MonoSeriesData.size(), 2u);
    EXPECT_EQ(profile.MonoSeriesData[0].finishedId, 2) << "another model's record is kept as it was";
}

// A stage left out of the ladder is neither raced nor paid: the post-race step reads the dialog's ladder.
TEST(MonoSeriesRules, ThePostRaceStepPaysTheStageTheDialogStarts) {
    const std::vector<MonoSeriesConfig> table{Stage(1, {250, 300}, "silver:100"), Stage(2, {400}, "silver:200"),
                                              Stage(3, {500, 550}, "silver:300")};
    struct Case {
        int finished, stage;
        const char* prize;
    } cases[] = {{0, 1, "silver:100"}, {1, 3, "silver:300"}, {2, 3, "silver:300"}, {3, 0, ""}};
    // Both ways to the next stage run on the same wins and must agree, with 0 standing for no
    // stage. After stage 1 is won they give stage 3, because stage 2 has a single cog and is not
    // in the ladder. So the next stage is the first with a higher id, not the id plus one.
    for (const auto& k : cases) {
        const auto stages = MonoSeriesRules::Stages(table);
        const MonoSeriesConfig* started = MonoSeriesRules::NextStage(stages, k.finished);
        const auto paid = PostRaceRules::MonoSeriesStage(table, k.finished);
        ASSERT_EQ(started ? started->id : 0, k.stage) << "won " << k.finished;
        ASSERT_EQ(paid ? paid->id : 0, k.stage) << "won " << k.finished;
        EXPECT_EQ(paid ? paid->prize : "", k.prize) << "won " << k.finished;
    }
}

}  // namespace
