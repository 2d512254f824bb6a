/** @file network_utils_detail.h What the server operations share among their source files. */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/routine.h"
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
/// Binds the loaded profile to this server user id for the server in use; false without a profile.
bool SetProfileServerUserId(const std::string& uid);
/// Logs and reports a missing answer or a non-zero status; true for a good answer.
bool CheckStatus(const std::string& label, const Response* answer, const LogAppBasicEvent::Table& noAnswerExtra = {});

/// Opens the dialog above every screen and ends once it is closed, leaving whether it closed with
/// true. With no UI to show it on it waits a second of real time and leaves false, so that a
/// retry loop never asks the server every frame.
engine::Routine ShowDialogAndWait(std::string name, std::shared_ptr<bool> closedWithTrue);
/// Ends once connected, showing "ErrorInternetDisabled" (and waiting for it) while not.
engine::Routine WaitUntilConnected();

}  // namespace NetworkUtils::detail
