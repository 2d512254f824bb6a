/** @file do_in_background_test.cpp The worker: its results after the wait, its name, and a failing task. */
#include <gtest/gtest.h>

#include <numeric>
#include <thread>

#include "common/globals_fixture.h"
#include "core/do_in_background.h"
#include "core/routine_utils.h"

namespace {

using testing_support::GlobalsTest;

// Checks a background task that a routine waits for by yielding it. The task runs on its own
// thread in real time, while the routine resumes only when a frame is ticked, so FramesUntil does
// both: it ticks a frame, then sleeps to give the worker time.
class DoInBackgroundTest : public GlobalsTest {
protected:
    /// Ticks until the flag is set, without waiting longer than a few seconds.
    void FramesUntil(const bool& done) {
        for (int i = 0; i < 5000 && !done; ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

// Filled in by a routine through a pointer, so it must live in the test body until the routine has
// finished.
struct Outcome {
    bool resumed = false;
    std::size_t seen = 0;
    long sum = 0;
};

engine::Routine FillThenRead(std::shared_ptr<std::vector<int>> results, Outcome* out) {
    // The task holds its own share of the vector, so the vector lives as long as either the worker
    // or the routine needs it.
    DoInBackground worker([results] {
        results->resize(10000);
        std::iota(results->begin(), results->end(), 1);
    });
    // No lock guards the vector: the routine reads it only after this wait, when the worker has
    // finished writing.
    co_yield worker;
    out->seen = results->size();
    out->sum = std::accumulate(results->begin(), results->end(), 0L);
    out->resumed = true;
}

TEST_F(DoInBackgroundTest, TheRoutineResumesAfterTheTaskWithItsResultsInView) {
    // Repeated because a fault in the ordering between threads would not show in each run.
    for (int round = 0; round < 20; ++round) {
        Outcome out;
        RoutineUtils::Start(FillThenRead(std::make_shared<std::vector<int>>(), &out));
        FramesUntil(out.resumed);
        ASSERT_TRUE(out.resumed);
        EXPECT_EQ(out.seen, 10000u);
        // The sum of 1 to n is n(n + 1) / 2, here 50005000.
        EXPECT_EQ(out.sum, 10000L * 10001 / 2);
    }
}

TEST_F(DoInBackgroundTest, RunsOnANamedThreadOfItsOwn) {
    std::thread::id worker;
    // The task writes to a local by reference, so the loop below must end before that local is
    // read.
    DoInBackground wait([&] { worker = std::this_thread::get_id(); });
    while (wait.keepWaiting()) std::this_thread::yield();
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_EQ(wait.threadName().rfind("bgThread", 0), 0u);
    // "bgThread" has 8 characters; what follows must be a number above 0.
    EXPECT_GT(std::stoi(wait.threadName().substr(8)), 0);
    EXPECT_NE(DoInBackground([] {}).threadName(), wait.threadName());
}

engine::Routine FailInBackground(Outcome* out, std::exception_ptr* failure) {
    // The exception is thrown on the worker's thread. It must be kept there and handed over, or it
    // would end the program instead of letting the routine resume.
    DoInBackground worker([] { throw std::runtime_error("disk on fire"); });
    co_yield worker;
    *failure = worker.failure();
    out->resumed = true;
}

TEST_F(DoInBackgroundTest, AFailingTaskStillFinishesAndKeepsItsFailure) {
    Outcome out;
    std::exception_ptr failure;
    RoutineUtils::Start(FailInBackground(&out, &failure));
    FramesUntil(out.resumed);
    ASSERT_TRUE(out.resumed);
    ASSERT_TRUE(failure);
    EXPECT_THROW(std::rethrow_exception(failure), std::runtime_error);
    EXPECT_TRUE(Logged("disk on fire"));
}

}  // namespace
