/** @file routine_test.cpp Frame-stepped routines: steps, waits, nesting, failure and ownership. */
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "common/engine_fixture.h"

namespace {

using testing_support::EngineTest;

// Adds nothing to the base; the tests need a component to start routines on and to own them.
class RoutineHolder : public engine::Component {};

// Records each step before yielding, so the first value appears as soon as the routine is first
// resumed. With steps = 3 it takes four resumes to finish: three that record and one that leaves
// the loop. The vector is held by reference and must outlive the routine.
engine::Routine Counter(std::vector<int>& out, int steps) {
    for (int i = 0; i < steps; ++i) {
        out.push_back(i);
        co_yield nullptr;
    }
}

class RoutineTest : public EngineTest {
protected:
    RoutineHolder& holder() {
        // Created on first use and kept as a handle, so later calls within a test reach the same
        // component.
        if (!holder_) holder_ = engine().CreateObject("holder").AddComponent<RoutineHolder>().GetHandle<RoutineHolder>();
        return *holder_;
    }
    engine::Handle<RoutineHolder> holder_;
};

TEST_F(RoutineTest, FirstStepRunsAtStartThenOnePerFrame) {
    std::vector<int> out;
    holder().StartRoutine(Counter(out, 3));
    EXPECT_EQ(out, (std::vector<int>{0}));
    Frames(1);
    EXPECT_EQ(out, (std::vector<int>{0, 1}));
    // More frames than are left to run: the first records 2, the next lets the loop end, and the
    // rest must change nothing.
    Frames(5);
    EXPECT_EQ(out, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(engine().RoutineCount(), 0u);
}

TEST_F(RoutineTest, HandedOverRoutineRunsToItsEndFirst) {
    std::vector<int> out;
    // Captures nothing and takes the vector as a parameter. A coroutine keeps its parameters in
    // its own frame, while captures stay in the lambda object, which may be gone by the time the
    // routine resumes.
    auto outer = [](std::vector<int>& out) -> engine::Routine {
        out.push_back(100);
        co_yield Counter(out, 2);
        out.push_back(200);
    };
    holder().StartRoutine(outer(out));
    // The inner routine takes its first step within the same StartRoutine call, with no frame in
    // between.
    EXPECT_EQ(out, (std::vector<int>{100, 0}));
    Frames(1);
    EXPECT_EQ(out, (std::vector<int>{100, 0, 1}));
    // In this one frame the inner routine ends and the outer one goes on, so handing back costs no
    // extra frame.
    Frames(1);
    EXPECT_EQ(out, (std::vector<int>{100, 0, 1, 200}));
}

TEST_F(RoutineTest, GameTimeWaitHoldsWhileTimeScaleIsZeroRealTimeWaitDoesNot) {
    bool game = false, real = false;
    auto wait = [](bool& flag, bool realtime) -> engine::Routine {
        if (realtime) {
            co_yield engine::WaitForSecondsRealtime(1);
        } else {
            co_yield engine::WaitForSeconds(1);
        }
        flag = true;
    };
    // Set before either routine starts, so the game-time wait makes no progress during the first
    // forty frames.
    engine::Time::SetTimeScale(0);
    holder().StartRoutine(wait(game, false));
    holder().StartRoutine(wait(real, true));
    Frames(40);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    // Lets the game-time wait run out, which shows it was held and not dropped.
    engine::Time::SetTimeScale(1);
    Frames(40);
    EXPECT_TRUE(game);
}

TEST_F(RoutineTest, WaitUntilResumesWhenConditionHolds) {
    bool ready = false, done = false;
    auto routine = [](bool& ready, bool& done) -> engine::Routine {
        // The condition reads ready through a reference, so the change made by the test body
        // between frames is seen at the next check.
        engine::WaitUntil until([&ready] { return ready; });
        co_yield std::move(until);
        done = true;
    };
    holder().StartRoutine(routine(ready, done));
    Frames(3);
    EXPECT_FALSE(done);
    ready = true;
    Frames(1);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, FailureEndsRoutineAndIsLogged) {
    testing_support::LogCapture log;
    std::vector<int> out;
    auto failing = [](std::vector<int>& out) -> engine::Routine {
        out.push_back(1);
        co_yield nullptr;
        // The exception must not come out of Frames; the test expects it in the log and the
        // routine gone.
        throw std::runtime_error("routine failed");
        out.push_back(2);
    };
    holder().StartRoutine(failing(out));
    Frames(3);
    EXPECT_EQ(out, (std::vector<int>{1}));
    // An assertion that stops the test, because the next line reads the last entry and needs one
    // to exist.
    ASSERT_EQ(log.Count("routine failed"), 1);
    EXPECT_EQ(log.entries.back().type, engine::LogType::Exception);
    EXPECT_EQ(engine().RoutineCount(), 0u);
}

TEST_F(RoutineTest, RoutineEndsWithItsOwner) {
    std::vector<int> out;
    // A hundred steps are far more than the frames run here, so only the loss of the owner can end
    // the routine.
    holder().StartRoutine(Counter(out, 100));
    Frames(2);
    engine().Destroy(holder().gameObject());
    Frames(5);
    EXPECT_EQ(out.size(), 4u);  // first step, two frames, and the frame of the destroy
    EXPECT_EQ(engine().RoutineCount(), 0u);
}

TEST_F(RoutineTest, DeactivatingOwnerStopsRoutine) {
    std::vector<int> out;
    holder().StartRoutine(Counter(out, 100));
    // Unlike the destroy above, this takes effect before the next frame: only the step made at the
    // start is recorded.
    holder().gameObject().SetActive(false);
    Frames(3);
    EXPECT_EQ(out.size(), 1u);
}

TEST_F(RoutineTest, StopRoutineFromInsideItself) {
    std::vector<int> out;
    // Passed by reference because the routine is built before StartRoutine returns its id.
    engine::RoutineId id;
    auto selfStopping = [](std::vector<int>& out, RoutineHolder& h, engine::RoutineId& id) -> engine::Routine {
        // The first step runs inside StartRoutine, before id is assigned. Yielding here puts the
        // stop off to a later frame, when id holds the routine's own value.
        co_yield nullptr;
        out.push_back(1);
        // The call returns into the running step, which goes on to the next co_yield and is not
        // resumed from there, so 2 is never recorded.
        h.StopRoutine(id);
        co_yield nullptr;
        out.push_back(2);
    };
    id = holder().StartRoutine(selfStopping(out, holder(), id));
    Frames(3);
    EXPECT_EQ(out, (std::vector<int>{1}));
}

TEST(RoutineDirectTest, MoveNextDrivesWithoutEngine) {
    std::vector<int> out;
    engine::Routine r = Counter(out, 2);
    EXPECT_TRUE(r.MoveNext());
    EXPECT_TRUE(r.MoveNext());
    // The first two calls each stop at a yield and return true. The third leaves the loop, reaches
    // the end and returns false without recording anything.
    EXPECT_FALSE(r.MoveNext());
    EXPECT_TRUE(r.Done());
    EXPECT_EQ(out, (std::vector<int>{0, 1}));
}

}  // namespace
