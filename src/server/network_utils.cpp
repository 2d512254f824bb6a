/** @file network_utils.cpp Versions, configuration and authentication, and the shared answer checks. */
#include "server/network_utils.h"

#include "core/console.h"
#include "core/event_manager.h"
#include "engine/engine.h"
#include "engine/main_thread_queue.h"
#include "engine/time.h"
#include "profile/user_data.h"
#include "server/network_constants.h"
#include "server/network_manager.h"
#include "server/network_utils_detail.h"
#include "services/game_social_account_utils.h"
#include "state/application_manager.h"
#include "state/global_data.h"

namespace NetworkUtils {

// Sends version, configuration and sign-in requests to the game server and supplies the checks
// that the other server operations share. A request goes through Ask, which queues it, and its
// continuation logs the elapsed time, parses the answer, has CheckStatus report a failure and then
// completes the task the caller waits on. The connection state and the choice between release and
// debug ids come from the application and network managers, with fallbacks for when those do not
// exist.
void SendErrorLogAppEvent(const std::string& label, const std::string& description, LogAppBasicEvent::Table extra) {
    // Label and description are joined into one text: "AUTHENTICATE" with a bad status of 5 gives
    // "AUTHENTICATE:server bad response, status 5".
    auto e = std::make_shared<LogAppBasicEvent>(LogAppEventType::NetworkError, std::nullopt,
                                                LogAppBasicEvent::Table{{"error_info", label + ":" + description}},
                                                std::move(extra));
    // The lambda holds its own reference to the event, which therefore outlives this call until
    // the queue runs it.
    engine::MainThreadQueue::Post([e] { EventManager::DispatchEvent(*e); });
}

bool IsOnline() {
    auto* application = ApplicationManager::InstanceIfAny();
    // Without an application manager the game counts as offline.
    return application && application->isOnline;
}

bool IsSignedIn() { return GameSocialAccountUtils::IsAuthenticated(); }

bool IsConnected() {
    auto* manager = NetworkManager::InstanceIfAny();
    return manager && manager->IsNetworkConnected();
}

namespace detail {

// std::to_string prints six decimals, so one and a half seconds reads "1.500000".
std::string Seconds(double since) { return std::to_string(engine::Time::RealtimeSinceStartup() - since); }

std::shared_ptr<RequestHandler> Queue(std::shared_ptr<Request> request) {
    auto* manager = NetworkManager::Instance();
    if (manager) return manager->Queue(std::move(request));
    // No manager in the scene: the request ends at once as unanswered.
    auto handler = std::make_shared<RequestHandler>(std::move(request));
    // The error is set before Finalise so that whatever runs on completion can already read it;
    // Ask puts it in its report when asked to.
    handler->error = "no network manager";
    handler->Finalise(std::nullopt);
    return handler;
}

std::string ApiVersion() {
    auto* manager = NetworkManager::InstanceIfAny();
    return manager ? manager->apiVersion : NetworkManager::kDefaultApiVersion;
}

// The two failures are reported differently: a null answer carries noAnswerExtra, while an answer
// with a bad status carries its number in the description and drops the extra table.
bool CheckStatus(const std::string& label, const Response* answer, const LogAppBasicEvent::Table& noAnswerExtra) {
    if (!answer) {
        Console::Log("[NetworkUtils] Server timeout", ConsoleChannelType::Network);
        SendErrorLogAppEvent(label, network_server_error_no_response, noAnswerExtra);
        return false;
    }
    if (answer->status != NetworkConstants::RESPONSE_STATUS_OK) {
        Console::Log("[NetworkUtils] Server returned error " + answer->error, ConsoleChannelType::Network);
        SendErrorLogAppEvent(label, network_server_error_bad_response + std::to_string(answer->status));
        return false;
    }
    return true;
}

}  // namespace detail

namespace {

const char* ReachabilityName() {
    // The engine is checked first because Current() is needed for the device, and this can run
    // from a continuation.
    if (!engine::Engine::Exists()) return "NotReachable";
    switch (engine::Engine::Current().device().internetReachability) {
        case engine::NetworkReachability::NotReachable: return "NotReachable";
        case engine::NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
        case engine::NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
    }
    // Reached only for a value outside the enumerators, since the switch has no default.
    return "NotReachable";
}

/// Queues the request and completes the task with its parsed answer, whatever its status.
template <typename T>
NetworkTaskPtr<std::optional<T>> Ask(std::shared_ptr<Request> request, std::string label, std::string logLabel,
                                     bool reportHandlerOnSilence = false) {
    auto task = std::make_shared<NetworkTask<std::optional<T>>>();
    // Taken before queueing, so the logged time includes any wait in the queue.
    const double start = engine::Time::RealtimeSinceStartup();
    auto handler = detail::Queue(std::move(request));
    // The continuation shares ownership of the task, so it can still complete it when the caller
    // has dropped its own pointer.
    handler->ContinueWith([task, handler, start, label = std::move(label), logLabel = std::move(logLabel),
                           reportHandlerOnSilence] {
        if (!logLabel.empty()) Console::Log(logLabel + detail::Seconds(start), ConsoleChannelType::Network);
        auto answer = handler->GetResult<T>();
        LogAppBasicEvent::Table extra;
        if (reportHandlerOnSilence)
            extra = {{"internet_status", ReachabilityName()}, {"time", handler->time}, {"error", handler->error}};
        // The result is ignored on purpose of the contract: this call only logs and reports. A
        // parsed answer with a bad status still reaches the caller, who must look at status as
        // well as at whether there is a value.
        detail::CheckStatus(label, answer ? &*answer : nullptr, extra);
        // Moved only now, because CheckStatus was given a pointer into answer.
        task->Complete(std::move(answer));
    });
    return task;
}

}  // namespace

NetworkTaskPtr<std::optional<ResponseGetParameters>> LoadGameRequirements() {
    auto request = std::make_shared<RequestGetParameters>(
        detail::ApiVersion(), std::vector<std::string>{NetworkConstants::PARAM_CONFIG_VERSION,
                                                       NetworkConstants::PARAM_GAME_VERSION,
                                                       NetworkConstants::PARAM_CONFIG_KEY});
    // The final true adds reachability, elapsed time and the handler's error to the report when no
    // answer comes; the other requests here leave it off.
    return Ask<ResponseGetParameters>(std::move(request), "CHECK_VERSION_REQUEST",
                                      "[NetworkUtils] Checking client and configuration version ", true);
}

NetworkTaskPtr<std::optional<ResponseGetParameters>> LoadGameConfig() {
    auto request = std::make_shared<RequestGetParameters>(detail::ApiVersion(),
                                                          std::vector<std::string>{NetworkConstants::PARAM_CONFIG});
    return Ask<ResponseGetParameters>(std::move(request), "LOAD_CONFIG", "[NetworkUtils] Request new config ");
}

// Without a loaded profile the id is none, and the request still goes out with an empty uid.
NetworkTaskPtr<std::optional<ResponseAuth>> Authenticate() { return Authenticate(detail::ProfileServerUserId()); }

NetworkTaskPtr<std::optional<ResponseAuth>> Authenticate(const std::optional<std::string>& uid) {
    auto request = std::make_shared<RequestAuth>(uid, GameSocialAccountUtils::GetPrimarySocialId(),
                                                 GameSocialAccountUtils::SocialPlatform());
    return Ask<ResponseAuth>(std::move(request), "AUTHENTICATE", "[NetworkUtils] Request authenticate ");
}

}  // namespace NetworkUtils

std::optional<std::string> NetworkUtils::detail::ProfileServerUserId() {
    const auto& user = GlobalData::UserProfile;
    if (!user || !user->UserProfileData) return std::nullopt;
    auto* manager = NetworkManager::InstanceIfAny();
    // With no manager the release id is used. SetProfileServerUserId must choose by the same rule,
    // or an id would be stored in one field and read from the other.
    const bool release = manager ? manager->isRelease : true;
    return release ? user->UserProfileData->IdRelease : user->UserProfileData->IdDebug;
}

// Changes only the profile in memory; saving it is left to the caller.
bool NetworkUtils::detail::SetProfileServerUserId(const std::string& uid) {
    const auto& user = GlobalData::UserProfile;
    if (!user || !user->UserProfileData) return false;
    auto* manager = NetworkManager::InstanceIfAny();
    const bool release = manager ? manager->isRelease : true;
    (release ? user->UserProfileData->IdRelease : user->UserProfileData->IdDebug) = uid;
    return true;
}
