/** @file finish_cutscene_test.cpp The drive past the line, the result phases and the jingles. */
#include <gtest/gtest.h>

#include "audio/audio_controller_behaviour_race.h"
#include "race/screens/cutscenes/cutscene_fixture.h"

namespace {

using cutscene_test::CutsceneTest;
using cutscene_test::PhaseLog;

class FinishTest : public CutsceneTest {
protected:
    /// The race under way, the player's car at the speed, then the finish; seconds to the result.
    float SecondsToResult(float speed) {
        race->Init(*Record());
        // Going straight to Go leaves out StartAnimation, and with it the choice of a start
        // cutscene.
        race->SetRacePhase(RacePhase::Go);
        Frames(2, kFrame);
        PhaseLog phases;
        // The speed is set directly before the finish, with no frame between in which driving
        // could change it.
        Player().speed = speed;
        race->SetRacePhase(RacePhase::FinishStarted);
        // No frame has passed since the phase was set, so this is still the finish's own time. A
        // car at speed 0 has its result by now, which gives 0.
        const float started = engine::Time::TimeSinceStart();
        RunUntil([&] { return phases.Has(RacePhase::FinishEndedWin) || phases.Has(RacePhase::FinishEndedLose); }, 10);
        // Either result will do, since the tests measure the delay and not who won. Without a
        // result in 10 s the answer is -1.
        const auto* result = phases.Find(RacePhase::FinishEndedWin) ? phases.Find(RacePhase::FinishEndedWin) : phases.Find(RacePhase::FinishEndedLose);
        return result ? result->time - started : -1;
    }
};

// 70 m / 35 = 2 s, with one frame of tolerance.
TEST_F(FinishTest, TheDrivePastTakesSeventyMetresAtTheFinishSpeed35) { EXPECT_NEAR(SecondsToResult(35), 2, kFrame + 1e-4f); }

// 70 m / 14 = 5 s, so the time follows from the distance and is not fixed.
TEST_F(FinishTest, TheDrivePastTakesSeventyMetresAtTheFinishSpeed14) { EXPECT_NEAR(SecondsToResult(14), 5, kFrame + 1e-4f); }

TEST_F(FinishTest, ACarStandingAtTheFinishGetsItsResultAtOnce) { EXPECT_NEAR(SecondsToResult(0), 0, 1e-4f); }

TEST_F(FinishTest, TheFinishEndsWithAfterFinishAndLeavesTheLoopsToTheControllersEnd) {
    EXPECT_GE(SecondsToResult(35), 0);
    EXPECT_TRUE(audio->loopedSounds().count("surround1"));
    // The surround loop plays on after the result, and disabling the controller is what ends it.
    ASSERT_TRUE(RunUntil([&] { return race->GetRacePhase() == RacePhase::AfterFinish; }, 15));
    controller->gameObject().SetActive(false);
    EXPECT_FALSE(audio->loopedSounds().count("surround1"));
}

}  // namespace
