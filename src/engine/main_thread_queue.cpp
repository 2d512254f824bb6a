/** @file main_thread_queue.cpp A locked queue swapped out whole on each drain. */
#include "engine/main_thread_queue.h"

#include <exception>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {
std::mutex queueMutex;
std::vector<std::function<void()>> queue;
// The queue's length, readable without the lock: a frame with nothing posted does not take it,
// so the main loop never holds up (and then has to wake) a thread that is posting.
std::atomic<std::size_t> queued{0};
std::atomic<bool> mainThreadSet{false};
std::thread::id mainThreadId;
}  // namespace

void MainThreadQueue::SetMainThread() {
    mainThreadId = std::this_thread::get_id();
    mainThreadSet.store(true, std::memory_order_release);
}

bool MainThreadQueue::IsMainThread() {
    return !mainThreadSet.load(std::memory_order_acquire) || std::this_thread::get_id() == mainThreadId;
}

void MainThreadQueue::Post(std::function<void()> action) {
    std::lock_guard lock(queueMutex);
    queue.push_back(std::move(action));
    queued.store(queue.size(), std::memory_order_release);
}

void MainThreadQueue::Drain() {
    if (queued.load(std::memory_order_acquire) == 0) return;
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(queueMutex);
        batch.swap(queue);
        queued.store(0, std::memory_order_release);
    }
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Exception(e.what());
        }
    }
}

std::size_t MainThreadQueue::Pending() { return queued.load(std::memory_order_acquire); }

}  // namespace engine
