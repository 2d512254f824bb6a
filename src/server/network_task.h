/** @file network_task.h The result of an asynchronous server operation, completed on the main loop. */
#pragma once

#include <memory>
#include <utility>

#include "engine/routine.h"

/// Completed once, on the main loop; a routine waits for it with `co_yield task->Wait();`.
template <typename T>
class NetworkTask : public std::enable_shared_from_this<NetworkTask<T>> {
public:
    bool IsCompleted() const { return completed_; }
    /// The value once completed.
    const T& Result() const { return result_; }

    void Complete(T value) {
        if (completed_) return;
        result_ = std::move(value);
        completed_ = true;
    }

    engine::WaitUntil Wait() {
        return engine::WaitUntil([self = this->shared_from_this()] { return self->IsCompleted(); });
    }

    static std::shared_ptr<NetworkTask> Completed(T value) {
        auto task = std::make_shared<NetworkTask>();
        task->Complete(std::move(value));
        return task;
    }

private:
    bool completed_ = false;
    T result_{};
};

template <typename T>
using NetworkTaskPtr = std::shared_ptr<NetworkTask<T>>;
