/** @file main_thread_queue.h Actions posted from any thread, run by the main loop on its next frame. */
#pragma once

#include <functional>

namespace engine {

class MainThreadQueue {
public:
    /// Safe from any thread.
    static void Post(std::function<void()> action);
    /// Runs what was posted before the call; actions posted meanwhile wait for the next drain.
    static void Drain();
    static std::size_t Pending();
    /// The engine marks the thread that runs its frames; before that every thread counts as main.
    static void SetMainThread();
    static bool IsMainThread();
};

}  // namespace engine
