/** @file store_review.cpp The in-app review stand-in: always unavailable unless a test answers. */
#include "platform/store_review.h"

namespace StoreReview {

namespace {
engine::Routine Answering(std::string step, std::shared_ptr<Answer> answer) {
    co_yield nullptr;
    answer->error = Responder ? Responder(step) : std::optional<std::string>(kUnavailable);
    answer->done = true;
}
}  // namespace

engine::Routine RequestReviewFlow(std::shared_ptr<Answer> answer) { return Answering("request", std::move(answer)); }
engine::Routine LaunchReviewFlow(std::shared_ptr<Answer> answer) { return Answering("launch", std::move(answer)); }

}  // namespace StoreReview
