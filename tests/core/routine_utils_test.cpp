/** @file routine_utils_test.cpp Shared routine helpers: progress values, real-time waits, chaining, runner. */
#include <gtest/gtest.h>

#include <vector>

#include "common/engine_fixture.h"
#include "core/async_routine_runner.h"
#include "core/routine_utils.h"

namespace {

using testing_support::EngineTest;

// Adds one number per step and then waits a frame, which shows how far a routine has run. The
// tests start such routines through RoutineUtils, advance the engine by a set number of frames and
// count what was recorded. A routine runs up to its first wait inside Start, so its first value is
// there before any frame. Without a usable holder it must keep running, even across a scene
// change.
engine::Routine Steps(std::vector<int>& out, int count) {
    for (int i = 0; i < count; ++i) {
        out.push_back(i);
        co_yield nullptr;
    }
}

TEST_F(EngineTest, DoWithUpdateReportsZeroRisingFractionsThenOne) {
    std::vector<float> values;
    RoutineUtils::Start(RoutineUtils::DoWithUpdate(1.0f, [&](float p) { values.push_back(p); }));
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0], 0.0f);
    // At about 30 frames a second, 40 frames are more than the duration needs. The surplus shows
    // that 1 is reported once and not again.
    Frames(40);
    EXPECT_EQ(values.back(), 1.0f);
    EXPECT_EQ(std::count(values.begin(), values.end(), 1.0f), 1);
    EXPECT_NEAR(static_cast<int>(values.size()), 32, 1);  // 0, about 30 fractions, 1
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
}

TEST_F(EngineTest, DoWithUpdateOfZeroDurationCallsOnceWithOne) {
    std::vector<float> values;
    RoutineUtils::Start(RoutineUtils::DoWithUpdate(0, [&](float p) { values.push_back(p); }));
    Frames(2);
    // A zero duration skips the starting 0 and reports only the end.
    EXPECT_EQ(values, std::vector<float>{1.0f});
}

TEST_F(EngineTest, AtTimeScaleZeroProgressHoldsAndRealTimeWaitEnds) {
    std::vector<float> values;
    bool waited = false;
    engine::Time::SetTimeScale(0);
    RoutineUtils::Start(RoutineUtils::DoWithUpdate(1.0f, [&](float p) { values.push_back(p); }));
    RoutineUtils::Start(RoutineUtils::Then(RoutineUtils::WaitForRealTime(0.5f), [&] { waited = true; }));
    // Fourteen frames are about 0.47 seconds and sixteen about 0.53, so the wait of 0.5 has to end
    // between the two checks.
    Frames(14);
    EXPECT_FALSE(waited);
    Frames(2);
    EXPECT_TRUE(waited);
    // Game time stands still at scale 0, so the progress never leaves 0 while the real-time wait
    // goes on.
    EXPECT_TRUE(std::all_of(values.begin(), values.end(), [](float v) { return v == 0.0f; }));
}

TEST_F(EngineTest, RoutineWithoutHolderSurvivesASceneChange) {
    engine().RegisterScene("Next", [](engine::Engine&, engine::Scene&) {});
    std::vector<int> out;
    RoutineUtils::Start(Steps(out, 5));
    engine().LoadScene("Next");
    Frames(6);
    EXPECT_EQ(out.size(), 5u);
}

TEST_F(EngineTest, RoutineOnDestroyedHolderRunsOnTheSharedRunner) {
    auto& holder = engine().CreateObject("h");
    struct Any : engine::Component {};
    holder.AddComponent<Any>();
    // The handle is taken while the object exists. After the destruction it is the only thing that
    // may still be used, since the reference no longer refers to a live object.
    auto handle = holder.GetHandle();
    engine().DestroyImmediate(holder);
    std::vector<int> out;
    RoutineUtils::Start(Steps(out, 3), handle);
    Frames(3);
    EXPECT_EQ(out.size(), 3u);
}

TEST_F(EngineTest, ThenRunsInOrder) {
    std::vector<int> out;
    RoutineUtils::Start(RoutineUtils::Then(Steps(out, 2), Steps(out, 1)));
    Frames(5);
    // The second routine starts only after the first has ended, so its 0 comes after the 1.
    EXPECT_EQ(out, (std::vector<int>{0, 1, 0}));
}

TEST_F(EngineTest, ImmediateEndsAWaitingRoutineAtOnce) {
    bool done = false;
    // The flag is passed as a parameter because a coroutine does not keep a lambda's captures
    // alive; they stay in the closure object.
    auto waiting = [](bool& done) -> engine::Routine {
        co_yield engine::WaitForSeconds(5);
        done = true;
    };
    // No frame is run here, so the five-second wait must be skipped and the rest of the routine
    // finished inside this call.
    RoutineUtils::Immediate(waiting(done));
    EXPECT_TRUE(done);
}

}  // namespace
