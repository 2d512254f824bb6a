/** @file store_review.h Stand-in for the store's in-app review service. */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/routine.h"

namespace StoreReview {

/// What the service answers: an error code, or none for success.
struct Answer {
    bool done = false;
    std::optional<std::string> error;
};

inline constexpr const char* kUnavailable = "ServiceUnavailable";

/// The service is not on this machine: a request and a launch both answer `kUnavailable` on the
/// next frame, unless a test sets `Responder` (called with "request" or "launch").
inline std::function<std::optional<std::string>(const std::string& step)> Responder;

/// Asks for a review flow; `answer` is filled when the routine ends.
engine::Routine RequestReviewFlow(std::shared_ptr<Answer> answer);
/// Launches the flow received from the request.
engine::Routine LaunchReviewFlow(std::shared_ptr<Answer> answer);

}  // namespace StoreReview
