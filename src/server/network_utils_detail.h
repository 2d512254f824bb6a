/** @file network_utils_detail.h What the server operations share among their source files. */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "server/network_responses.h"
#include "server/request_handler.h"
#include "services/log_app_basic_event.h"

namespace NetworkUtils::detail {

/// Real seconds since `since`, as logged after an operation's label.
std::string Seconds(double since);
/// Queues on the scene's manager; without one the handler ends at once, unanswered.
std::shared_ptr<RequestHandler> Queue(std::shared_ptr<Request> request);
std::string ApiVersion();
/// The loaded profile's server user id for the server in use; none without a profile.
std::optional<std::string> ProfileServerUserId();
/// Logs and reports a missing answer or a non-zero status; true for a good answer.
bool CheckStatus(const std::string& label, const Response* answer, const LogAppBasicEvent::Table& noAnswerExtra = {});

}  // namespace NetworkUtils::detail
