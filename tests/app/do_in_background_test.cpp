/** @file do_in_background_test.cpp The worker: its results after the wait, its name, and a failing task. */
#include <gtest/gtest.h>

#include <numeric>
#include <thread>

#include "app/do_in_background.h"
#include "app/routine_utils.h"
#include "common/globals_fixture.h"

namespace {

using testing_support::GlobalsTest;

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

TEST_F(DoInBackgroundTest, TheRoutineResumesAfterTheTaskWithItsResultsInView) {
    for (int round = 0; round < 20; ++round) {
        auto results = std::make_shared<std::vector<int>>();
        bool resumed = false;
        std::size_t seen = 0;
        long sum = 0;
        RoutineUtils::Start([](auto results, bool& resumed, std::size_t& seen, long& sum) -> engine::Routine {
            co_yield DoInBackground([results] {
                results->resize(10000);
                std::iota(results->begin(), results->end(), 1);
            });
            seen = results->size();
            sum = std::accumulate(results->begin(), results->end(), 0L);
            resumed = true;
        }(results, resumed, seen, sum));
        FramesUntil(resumed);
        ASSERT_TRUE(resumed);
        EXPECT_EQ(seen, 10000u);
        EXPECT_EQ(sum, 10000L * 10001 / 2);
    }
}

TEST_F(DoInBackgroundTest, RunsOnANamedThreadOfItsOwn) {
    std::thread::id worker;
    DoInBackground wait([&] { worker = std::this_thread::get_id(); });
    while (wait.keepWaiting()) std::this_thread::yield();
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_EQ(wait.threadName().rfind("bgThread", 0), 0u);
    EXPECT_GT(std::stoi(wait.threadName().substr(8)), 0);
    EXPECT_NE(DoInBackground([] {}).threadName(), wait.threadName());
}

TEST_F(DoInBackgroundTest, AFailingTaskStillFinishesAndKeepsItsFailure) {
    bool resumed = false;
    std::exception_ptr failure;
    RoutineUtils::Start([](bool& resumed, std::exception_ptr& failure) -> engine::Routine {
        DoInBackground worker([] { throw std::runtime_error("disk on fire"); });
        co_yield worker;
        failure = worker.failure();
        resumed = true;
    }(resumed, failure));
    FramesUntil(resumed);
    ASSERT_TRUE(resumed);
    ASSERT_TRUE(failure);
    EXPECT_THROW(std::rethrow_exception(failure), std::runtime_error);
    EXPECT_TRUE(Logged("disk on fire"));
}

}  // namespace
