/** @file do_in_background.cpp The worker thread. */
#include "core/do_in_background.h"

#include <pthread.h>

#include <chrono>
#include <thread>

#include "core/console.h"

namespace {
// Runs each task on a detached thread of its own and hands the outcome over through state shared
// with the waiting object. Two process-wide counters number the threads and count the unfinished
// ones. The second is raised before a thread starts, so AnyRunning and WaitForAll also see a
// worker that has not been scheduled yet.
std::atomic<int> nextThreadNumber{1};
std::atomic<int> running{0};
}  // namespace

DoInBackground::DoInBackground(std::function<void()> task) : state_(std::make_shared<State>()) {
    state_->task = std::move(task);
    state_->name = "bgThread" + std::to_string(nextThreadNumber.fetch_add(1, std::memory_order_relaxed));
    // Detached: a worker never keeps the process alive, and it owns a share of its state.
    running.fetch_add(1, std::memory_order_acq_rel);
    std::thread([state = state_] {
        ::pthread_setname_np(::pthread_self(), state->name.substr(0, 15).c_str());
        try {
            if (state->task) state->task();
        } catch (const std::exception& e) {
            state->failure = std::current_exception();
            Console::Error("[DoInBackground] the task of " + state->name + " failed: " + e.what());
        } catch (...) {
            state->failure = std::current_exception();
            Console::Error("[DoInBackground] the task of " + state->name + " failed");
        }
        // Destroys the task and its captures on the worker, before the flag lets a waiter go on.
        state->task = nullptr;
        state->isFinished.store(true, std::memory_order_release);
        // Lowered after the flag is set, so once the count reads 0 each counted worker has already
        // published its result.
        running.fetch_sub(1, std::memory_order_acq_rel);
    }).detach();
}

bool DoInBackground::AnyRunning() { return running.load(std::memory_order_acquire) > 0; }

bool DoInBackground::WaitForAll(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (running.load(std::memory_order_acquire) > 0) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
