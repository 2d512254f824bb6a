/** @file network_utils.h Every operation the game performs against the game server. */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine.h"
#include "profile/car_data.h"
#include "profile/user_data.h"
#include "server/network_responses.h"
#include "server/network_task.h"
#include "server/request_handler.h"
#include "server/series_rival_entry.h"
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
/// What the server's save slot gave.
struct ServerSave {
    bool ok = false;                    ///< the server answered
    std::shared_ptr<UserData> profile;  ///< none when the slot is empty or unreadable
    bool unreadable = false;            ///< the slot holds something that is not a save
};
/// The server's save of the player (the signed-in one when uid is empty); not ok when the
/// answer is missing or bad.
NetworkTaskPtr<ServerSave> LoadFromServer(const std::string& uid);

/// Where a routine leaves its value: none until it yields one (and none when it ends without).
/// Shared, so that neither the routine nor its caller outlives it.
template <typename T>
using RoutineValue = std::shared_ptr<std::optional<T>>;
template <typename T>
RoutineValue<T> MakeRoutineValue() {
    return std::make_shared<std::optional<T>>();
}

/// Sets the game clock from the server; behind the error dialogs until the server answers.
engine::Routine UpdateTime();

/// Uploads the player's time on today's board of a daily championship; not waited for.
void UpdateTopPlayerChampTime(const std::string& championshipId, double timeSeconds,
                              const std::shared_ptr<DataModel::CarData>& car);
/// The car with the highest rating, the first of them on a tie; the season scores post it.
std::shared_ptr<DataModel::CarData> BestCar(const UserData& user);
/// Uploads every season score whose flag is set; a flag is cleared once the server has taken
/// that score, so a failed upload is sent again next time.
void UpdateTopPlayerSeasonRanks();

/// The board's best entries and the player's own. Offline: an empty answer. Entries whose list
/// text does not read are left out. None when the server failed and the player declined to retry.
engine::Routine GetTopPlayers(std::string boardId, int count, bool ascending, RoutineValue<ResponseTopPlayers> result);
/// The details of one entry (T: ChampionshipDailyTopHeavyData or SeasonDefaultTopHeavyData).
/// None offline, and when the stored details do not read.
template <typename T>
engine::Routine GetTopPlayerHeavyData(std::string boardId, std::string uid, RoutineValue<T> result);
/// Rivals from the season's league board around the player's league points. None offline; a
/// rival whose texts do not read (or hold no car) is left out.
engine::Routine GetSeriesRivals(RoutineValue<std::vector<SeriesRivalEntry>> result);
/// Rivals picked from the season's car rating board within [minimum, maximum].
engine::Routine GetSeriesRivalsRandom(int minimum, int maximum, int count,
                                      RoutineValue<std::vector<SeriesRivalEntry>> result);

/// Whether the game runs online, the player is signed in to the platform, the manager is connected.
bool IsOnline();
bool IsSignedIn();
bool IsConnected();

}  // namespace NetworkUtils
