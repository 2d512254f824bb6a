/** @file routine.h Frame-stepped routines as C++20 coroutines, and what they may wait for. */
#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace engine {

/// Something a routine waits on; the scheduler asks it once a frame.
class Wait {
public:
    virtual ~Wait() = default;
    /// Called when the routine hands the wait over.
    virtual void Begin() {}
    virtual bool KeepWaiting() = 0;
    /// True for a wait the engine ends after a physics step rather than in the frame's pass.
    virtual bool ResumesAfterPhysicsStep() const { return false; }
};

/// Waits in scaled game time: stands still while the time scale is 0.
class WaitForSeconds : public Wait {
public:
    explicit WaitForSeconds(float seconds) : seconds_(seconds) {}
    void Begin() override;
    bool KeepWaiting() override;

private:
    float seconds_;
    float end_ = 0;
};

/// Waits in real time, whatever the time scale.
class WaitForSecondsRealtime : public Wait {
public:
    explicit WaitForSecondsRealtime(float seconds) : seconds_(seconds) {}
    void Begin() override;
    bool KeepWaiting() override;

private:
    float seconds_;
    double end_ = 0;
};

class WaitUntil : public Wait {
public:
    explicit WaitUntil(std::function<bool()> condition) : condition_(std::move(condition)) {}
    bool KeepWaiting() override { return !condition_(); }

private:
    std::function<bool()> condition_;
};

class WaitWhile : public Wait {
public:
    explicit WaitWhile(std::function<bool()> condition) : condition_(std::move(condition)) {}
    bool KeepWaiting() override { return condition_(); }

private:
    std::function<bool()> condition_;
};

/// Ends a handed-over wait: one built in its routine's own slot is only destroyed there.
struct WaitDeleter {
    bool inSlot = false;
    void operator()(Wait* wait) const {
        if (inSlot) wait->~Wait();
        else delete wait;
    }
};
using WaitPtr = std::unique_ptr<Wait, WaitDeleter>;

/// A resumable sequence of steps. Each `co_yield` hands the engine a step: `nullptr` (next
/// frame), a wait, or another routine to run to its end first. Move-only; runs once.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// What the last step handed over.
    struct Step {
        WaitPtr wait;
        Routine* child = nullptr;  // in the promise's `child` slot when handed over
    };

    /// Room for a wait yielded by value (the engine's own all fit), so a routine that waits
    /// every frame allocates nothing; a larger one goes on the heap.
    static constexpr std::size_t kWaitSlotSize = 64;


    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    /// Runs the next step. False once the routine has ended; rethrows a failure of the step.
    bool MoveNext();
    bool Done() const { return !handle_ || handle_.done(); }
    bool Valid() const { return static_cast<bool>(handle_); }
    /// The step handed over by the last `MoveNext`.
    Step& Current();

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct Routine::promise_type {
    alignas(std::max_align_t) unsigned char waitSlot[kWaitSlotSize];
    Step step;  // after the slot, so a wait left in it ends before the slot does
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always yield_value(std::nullptr_t) {
        step = {};
        return {};
    }
    template <typename W>
        requires std::derived_from<std::remove_cvref_t<W>, Wait>
    std::suspend_always yield_value(W&& wait) {
        using T = std::remove_cvref_t<W>;
        // The runner ends the last step's wait before it resumes the routine, so the slot is free.
        step = {};
        if constexpr (sizeof(T) <= kWaitSlotSize && alignof(T) <= alignof(std::max_align_t))
            step.wait = WaitPtr(new (waitSlot) T(std::forward<W>(wait)), WaitDeleter{true});
        else
            step.wait = WaitPtr(new T(std::forward<W>(wait)));
        return {};
    }
    std::suspend_always yield_value(std::unique_ptr<Wait> wait) {
        step = {};
        step.wait = WaitPtr(wait.release());
        return {};
    }
    std::suspend_always yield_value(Routine&& handed) {
        step = {};
        child = std::move(handed);
        step.child = &child;
        return {};
    }

    Routine child;
};

inline Routine::Step& Routine::Current() { return handle_.promise().step; }

/// Drives one routine frame by frame, running handed-over routines and waits as they come.
/// Used by the scheduler; a step-by-step driver for anything else that needs one.
class RoutineRunner {
public:
    explicit RoutineRunner(Routine routine);
    /// Advances by one frame. False once the routine (and everything it handed over) has ended.
    bool Tick();
    bool Finished() const { return stack_.empty(); }
    /// The routine waits for the next physics step.
    bool WaitsForPhysicsStep() const { return wait_ && wait_->ResumesAfterPhysicsStep(); }
    /// Ends that wait and runs on to the next step; false once the routine has ended.
    bool ResumeAfterPhysicsStep();

private:
    bool Advance();
    std::vector<Routine> stack_;
    // May live in the slot of the routine on top of the stack: declared after it, ended first.
    WaitPtr wait_;
};

}  // namespace engine
