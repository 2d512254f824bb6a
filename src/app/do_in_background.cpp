/** @file do_in_background.cpp The worker thread. */
#include "app/do_in_background.h"

#include <pthread.h>

#include <thread>

#include "app/console.h"

namespace {
std::atomic<int> nextThreadNumber{1};
}  // namespace

DoInBackground::DoInBackground(std::function<void()> task) : state_(std::make_shared<State>()) {
    state_->task = std::move(task);
    state_->name = "bgThread" + std::to_string(nextThreadNumber.fetch_add(1, std::memory_order_relaxed));
    // Detached: a worker never keeps the process alive, and it owns a share of its state.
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
        state->task = nullptr;
        state->isFinished.store(true, std::memory_order_release);
    }).detach();
}
