/** @file routine.cpp Stepping of routines and the time-based waits. */
#include "engine/routine.h"

#include "engine/time.h"

namespace engine {

void WaitForSeconds::Begin() { end_ = Time::TimeSinceStart() + seconds_; }
bool WaitForSeconds::KeepWaiting() { return Time::TimeSinceStart() < end_; }

void WaitForSecondsRealtime::Begin() { end_ = Time::RealtimeSinceStartup() + seconds_; }
bool WaitForSecondsRealtime::KeepWaiting() { return Time::RealtimeSinceStartup() < end_; }

bool Routine::MoveNext() {
    if (Done()) return false;
    handle_.promise().step = {};
    handle_.resume();
    if (auto failure = std::exchange(handle_.promise().failure, nullptr)) std::rethrow_exception(failure);
    return !handle_.done();
}

RoutineRunner::RoutineRunner(Routine routine) { stack_.push_back(std::move(routine)); }

bool RoutineRunner::Tick() {
    if (stack_.empty()) return false;
    if (wait_) {
        if (wait_->KeepWaiting()) return true;
        wait_.reset();
    }
    return Advance();
}

bool RoutineRunner::ResumeAfterPhysicsStep() {
    if (!WaitsForPhysicsStep()) return !stack_.empty();
    wait_.reset();
    return Advance();
}

// Resumes the innermost routine; a handed-over routine runs its first step at once, and a
// finished child lets its parent go on in the same frame, as the engine's model has it.
bool RoutineRunner::Advance() {
    while (!stack_.empty()) {
        Routine& top = stack_.back();
        bool more;
        try {
            more = top.MoveNext();
        } catch (...) {
            stack_.clear();
            throw;
        }
        if (!more) {
            stack_.pop_back();
            continue;
        }
        Routine::Step& step = top.Current();
        if (step.child) {
            Routine child = std::move(*step.child);
            step.child = nullptr;
            if (child.Valid()) stack_.push_back(std::move(child));
            continue;
        }
        if (step.wait) {
            wait_ = std::move(step.wait);
            wait_->Begin();
            if (!wait_->KeepWaiting()) wait_.reset();
        }
        return true;
    }
    return false;
}

}  // namespace engine
