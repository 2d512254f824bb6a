/** @file network_utils.h Every operation the game performs against the game server. */
#pragma once

#include <optional>
#include <string>

#include "profile/user_data.h"
#include "server/network_responses.h"
#include "server/network_task.h"
#include "server/request_handler.h"
#include "services/log_app_basic_event.h"

namespace NetworkUtils {

inline constexpr const char* network_server_error_no_response = "server no response ";
inline constexpr const char* network_server_error_bad_response = "server bad response, status ";
inline constexpr const char* network_save_corrupted = "save file is corrupted";

/// The "origin" of every top-list request.
inline constexpr std::int64_t TopPlayersPlatformFilter = 0;

/// Reports a failed server operation to analytics; callable from any thread, dispatched on the main loop.
void SendErrorLogAppEvent(const std::string& label, const std::string& description,
                          LogAppBasicEvent::Table extra = {});

/// The required client version, the configuration version and key; none when there was no answer.
NetworkTaskPtr<std::optional<ResponseGetParameters>> LoadGameRequirements();
/// The configuration document as Base64 text under "config_{0}".
NetworkTaskPtr<std::optional<ResponseGetParameters>> LoadGameConfig();
/// With the profile's server user id.
NetworkTaskPtr<std::optional<ResponseAuth>> Authenticate();
NetworkTaskPtr<std::optional<ResponseAuth>> Authenticate(const std::optional<std::string>& uid);

/// Queues the loaded profile for the server's save slot; none (nothing queued) when offline,
/// not signed in or not connected.
std::shared_ptr<RequestHandler> SaveToServerRequest();
/// True once the server has stored the profile.
NetworkTaskPtr<bool> SaveToServer();
/// The server's save of the player (the signed-in one when uid is empty): (true, profile),
/// (true, none) when the server holds none, (false, none) when the answer is missing, bad or
/// cannot be read as a save.
NetworkTaskPtr<std::pair<bool, std::shared_ptr<UserData>>> LoadFromServer(const std::string& uid);

/// Whether the game runs online, the player is signed in to the platform, the manager is connected.
bool IsOnline();
bool IsSignedIn();
bool IsConnected();

}  // namespace NetworkUtils
