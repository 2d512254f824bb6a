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
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(queueMutex);
        batch.swap(queue);
    }
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Exception(e.what());
        }
    }
}

std::size_t MainThreadQueue::Pending() {
    std::lock_guard lock(queueMutex);
    return queue.size();
}

}  // namespace engine
