/** @file request_handler.cpp Settling a request once and waiting for it. */
#include "server/request_handler.h"

#include "engine/main_thread_queue.h"

void RequestHandler::Finalise(std::optional<std::string> result) {
    if (isFinished_) return;
    result_ = result ? std::move(*result) : std::string();
    isFinished_ = true;
    for (auto& action : continuations_) engine::MainThreadQueue::Post(std::move(action));
    continuations_.clear();
}

std::optional<std::string> RequestHandler::GetResult() const {
    if (!isFinished_ || result_.empty()) return std::nullopt;
    return result_;
}

engine::WaitUntil RequestHandler::Wait() {
    return engine::WaitUntil([self = shared_from_this()] { return self->IsFinished(); });
}

namespace {
// The handler travels in the routine's frame: a caller may drop its own reference meanwhile.
engine::Routine WaitUntilFinished(std::shared_ptr<RequestHandler> handler) {
    while (!handler->IsFinished()) co_yield nullptr;
}
}  // namespace

engine::Routine RequestHandler::WaitInRoutine() { return WaitUntilFinished(shared_from_this()); }

void RequestHandler::ContinueWith(std::function<void()> action) {
    if (isFinished_)
        engine::MainThreadQueue::Post(std::move(action));
    else
        continuations_.push_back(std::move(action));
}
