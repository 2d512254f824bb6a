/** @file request_handler.h The caller's handle of one request queued on the network manager. */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/routine.h"
#include "server/network_requests.h"

/// Shared by the manager and the caller; settled once, by `Finalise`, with the raw answer or
/// with none and `error` set. Lives on the main thread.
class RequestHandler : public std::enable_shared_from_this<RequestHandler> {
public:
    explicit RequestHandler(std::shared_ptr<::Request> request) : request_(std::move(request)) {}

    bool IsFinished() const { return isFinished_; }
    const std::shared_ptr<::Request>& Request() const { return request_; }

    /// Stores the answer and settles the handler; a second call does nothing. Continuations run
    /// on the main loop's next frame.
    void Finalise(std::optional<std::string> result);

    /// The raw answer when finished and not empty.
    std::optional<std::string> GetResult() const;

    /// The raw answer read as T; none when unsettled, empty, or of another shape.
    template <typename T>
    std::optional<T> GetResult() const {
        auto text = GetResult();
        if (!text) return std::nullopt;
        try {
            return nlohmann::json::parse(*text).get<T>();
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    /// Something to `co_yield` in a routine: ends once the handler is settled.
    engine::WaitUntil Wait();
    /// Yields once a frame until settled; a settled handler ends it at once.
    engine::Routine WaitInRoutine();
    /// Runs the action on the main loop once settled (on the next frame when already settled).
    void ContinueWith(std::function<void()> action);

    int retryTimes = 0;
    float time = 0;
    std::string error;
    /// Consecutive failures to send it (serialisation or transport); the manager gives up after a few.
    int sendFailures = 0;

private:
    bool isFinished_ = false;
    std::shared_ptr<::Request> request_;
    std::string result_;
    std::vector<std::function<void()>> continuations_;
};
