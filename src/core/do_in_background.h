/** @file do_in_background.h One task on a background thread, for a routine to wait on. */
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/routine.h"

/// Starts its thread at once; a routine that yields it resumes on the first frame after the task
/// ended. The finished flag is the hand-over: the worker sets it (release) after everything the
/// task wrote, and the main loop reads it (acquire), so the task's results are visible then.
/// A task that throws still finishes; the failure is kept and logged. Copies share one worker,
/// so the routine may keep one to ask for the failure after the wait.
///
/// Yield a named worker (`DoInBackground worker(task); co_yield worker;`): GCC 12 destroys the
/// temporaries of a `co_yield` operand twice, which frees what a task lambda captured.
class DoInBackground : public engine::Wait {
public:
    explicit DoInBackground(std::function<void()> task);

    bool keepWaiting() const { return !state_->isFinished.load(std::memory_order_acquire); }
    bool KeepWaiting() override { return keepWaiting(); }

    /// The task's failure, once finished; none when it ended normally.
    std::exception_ptr failure() const { return keepWaiting() ? nullptr : state_->failure; }
    /// Waits (without frames) until no worker runs, or the real time has passed; false then.
    /// For the program's exit and tests: a worker must not outlive the statics it uses.
    static bool WaitForAll(double seconds);
    /// True while a worker's task has not ended.
    static bool AnyRunning();

    /// "bgThread" and the worker's number.
    const std::string& threadName() const { return state_->name; }

private:
    struct State {
        std::function<void()> task;
        std::atomic<bool> isFinished{false};
        std::exception_ptr failure;
        std::string name;
    };
    std::shared_ptr<State> state_;
};
