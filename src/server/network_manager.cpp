/** @file network_manager.cpp The frame update of the request queue, the socket's life and answer matching. */
#include "server/network_manager.h"

#include <algorithm>
#include <cmath>

#include "core/console.h"
#include "core/event_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/main_thread_queue.h"
#include "engine/time.h"
#include "server/network_constants.h"
#include "server/network_responses.h"
#include "server/network_utils_detail.h"
#include "server/server_address.h"
#include "services/game_social_account_utils.h"
#include "services/log_app_basic_event.h"

using nlohmann::json;

namespace {
// Runs a request queue over one WebSocket, driven by Update once a frame. Queue only stores a
// handler; Update keeps a connection, sends the head when nothing is in flight, and lets Settle
// remove finished requests and time out the others. Socket events are posted to the main loop,
// where an answer is matched by "@rid" and finishes its handler. A head that needs authentication
// stays in front while an internal auth request goes first.
constexpr const char* kSocialAccountAuthenticated = "SOCIAL_ACCOUNT_AUTHENTICATED";
constexpr const char* kCancelled = "cancelled";

// Gives the uid an auth request carried, or empty text when it carried none or the request is of
// another type.
std::string SentUid(const Request& request) {
    const auto* auth = dynamic_cast<const RequestAuth*>(&request);
    return auth ? auth->uid.value_or("") : std::string();
}

// Stores the error before Finalise, so it is in place for whatever Finalise sets off. Members call
// it as ::Settle because the class has a Settle of its own.
void Settle(const std::shared_ptr<RequestHandler>& handler, const char* error) {
    handler->error = error;
    handler->Finalise(std::nullopt);
}
}  // namespace

// Sends nothing itself: the queue and the caller share the handler, and a later Update sends it.
std::shared_ptr<RequestHandler> NetworkManager::Queue(std::shared_ptr<Request> request) {
    auto handler = std::make_shared<RequestHandler>(std::move(request));
    requestsQueued.push_back(handler);
    return handler;
}

bool NetworkManager::IsSocketOpen() const {
    return clientWebSocket && clientWebSocket->GetState() == WebSocketClient::State::Open;
}

bool NetworkManager::Reconnects() const {
    return serverUnreachable_ &&
           engine::Engine::Current().device().internetReachability != engine::NetworkReachability::NotReachable;
}

bool NetworkManager::AwaitsTheServer() const {
    return !requestsQueued.empty() || !requestsInProgress.empty() ||
           (clientWebSocket && clientWebSocket->GetState() == WebSocketClient::State::Connecting);
}

void NetworkManager::CleanPendingRequests() { CancelAll(); }

// Both lists are emptied before the first handler settles, so a request queued in reaction to a
// cancellation lands in the fresh queue and is not cancelled with the old ones.
void NetworkManager::CancelAll() {
    // Waiters must end: a handler dropped unsettled would keep its caller waiting for ever.
    auto inProgress = std::move(requestsInProgress);
    auto queued = std::move(requestsQueued);
    requestsInProgress.clear();
    requestsQueued.clear();
    internalAuth_.reset();
    authenticationFailures_ = 0;
    for (auto& handler : inProgress) ::Settle(handler, kCancelled);
    for (auto& handler : queued) ::Settle(handler, kCancelled);
}

void NetworkManager::Awake() {
    Singleton::Awake();
    if (auto address = ServerAddress::Get()) urlRelease = urlDebug = *address;
}

void NetworkManager::Start() {
    EventManager::AddEventListener(kSocialAccountAuthenticated,
                                   Events::EventHandler::Bind(this, &NetworkManager::OnSocialAccountChanged));
    // The field starts at 0; left so, the first Update with a queued request and no open socket
    // would fail it at once.
    socketTimeout = static_cast<float>(timeoutSeconds);
    CancelAll();
}

// Forgetting the login makes the next request that needs one authenticate again, and forgetting
// the lost uid lets the profile's uid be tried again.
void NetworkManager::OnSocialAccountChanged(Events::Event&) {
    Console::Log("[NetworkManager] OnSocialAccountChanged");
    authenticatedWithUid.clear();
    lostUid_.clear();
}

void NetworkManager::Update() {
    const bool deviceOnline =
        engine::Engine::Current().device().internetReachability != engine::NetworkReachability::NotReachable;
    isNetworkConnected_ = deviceOnline && !serverUnreachable_;
    const float delta = engine::Time::UnscaledDeltaTime();
    if (!requestsInProgress.empty()) {
        // Only requests already in flight age here; one sent later in this update starts counting
        // on the next frame.
        for (auto it = requestsInProgress.rbegin(); it != requestsInProgress.rend(); ++it) (*it)->time += delta;
    } else if (requestsQueued.empty()) {
        // With nothing to send the socket is not opened again by itself: a server that went away
        // is tried now and then, so that those waiting for the connection see it come back.
        if (serverUnreachable_ && deviceOnline && (reconnectIn_ -= delta) <= 0) {
            // Restarting the countdown limits idle tries to one per kReconnectSeconds: at half a
            // second a frame, every fourth frame.
            reconnectIn_ = kReconnectSeconds;
            GetSocket();
        }
        return;
    }

    // Replaces a socket that is neither open nor connecting, since Send uses clientWebSocket
    // directly.
    auto socket = GetSocket();

    // Refilled on each frame with an open socket, so the countdown measures how long requests have
    // waited without a connection.
    if (IsSocketOpen()) socketTimeout = static_cast<float>(timeoutSeconds);
    socketTimeout -= delta;
    if (socketTimeout <= 0) {
        // Only waiting requests fail here; those in flight end by their own time in Settle. Moving
        // the queue out first keeps requests added during the settling.
        auto queued = std::move(requestsQueued);
        requestsQueued.clear();
        authenticationFailures_ = 0;
        for (auto& handler : queued) ::Settle(handler, "socket timeout");
        socketTimeout = static_cast<float>(timeoutSeconds);
    }

    // An answered request stays in the list until Settle below removes it, so the next one leaves
    // on the following frame.
    if (requestsInProgress.empty() && !requestsQueued.empty() && IsSocketOpen()) SendHead();

    Settle();
}

// Sends either the head or, when the head needs a login that is missing, an internal auth request
// in its place. The head is popped only after it was sent, so after an exception or an
// authentication it is still in front for the next try.
void NetworkManager::SendHead() {
    auto head = requestsQueued.front();
    try {
        if (head->Request()->isAuthenticationRequired && authenticatedWithUid.empty()) {
            // With a limit of 3, three failed internal authentications bring the count to 3, and
            // the next pass drops the head instead of trying a fourth.
            if (authenticationFailures_ >= kMaxAuthenticationAttempts)
                return GiveUp("[NetworkManager] authentication failed " + std::to_string(authenticationFailures_) +
                                  " times; giving up " + head->Request()->type,
                              "authentication failed");
            // Sent again, a uid the server has lost would get the same answer every time.
            auto uid = NetworkUtils::detail::ProfileServerUserId();
            if (uid && !lostUid_.empty() && *uid == lostUid_) uid.reset();
            Console::Log("[NetworkManager] internal auth request with authId: " + uid.value_or(""));
            auto auth = std::make_shared<RequestHandler>(std::make_shared<RequestAuth>(
                uid, GameSocialAccountUtils::GetPrimarySocialId(), GameSocialAccountUtils::SocialPlatform()));
            // Without retries a timed-out authentication is not queued again behind the head that
            // needs it; Settle counts a failure and the next pass builds a new one from the
            // current uid.
            auth->retryTimes = 0;
            Send(auth);
            // Set only after Send returned, so a failed send leaves no internal authentication
            // marked as in flight.
            internalAuth_ = auth;
        } else {
            Send(head);
            requestsQueued.pop_front();
        }
    } catch (const std::exception& e) {
        // Not retried silently: each failure is logged, and a request that keeps failing ends.
        ++head->sendFailures;
        Console::Warning("[NetworkManager] could not send " + head->Request()->type + ": " + e.what(),
                         ConsoleChannelType::Network);
        // The count belongs to the head and also includes failed sends of authentications made for
        // it.
        if (head->sendFailures >= kMaxSendAttempts)
            GiveUp("[NetworkManager] giving up " + head->Request()->type + " after " +
                       std::to_string(head->sendFailures) + " failed sends",
                   "send failed");
    }
}

void NetworkManager::GiveUp(const std::string& reason, const std::string& error) {
    auto head = requestsQueued.front();
    requestsQueued.pop_front();
    // The next head starts with its own full set of authentication attempts.
    authenticationFailures_ = 0;
    Console::Warning(reason, ConsoleChannelType::Network);
    head->error = error;
    head->Finalise(std::nullopt);
}

void NetworkManager::Send(const std::shared_ptr<RequestHandler>& handler) {
    auto& request = *handler->Request();
    // The counter starts at 1 and fetch_add returns the old value, so the first request gets 2. A
    // retry gets a new id too, so a late answer to the earlier send no longer matches.
    request.rid = requestRid.fetch_add(1) + 1;
    // Serialising can throw, for example on text that is not valid UTF-8; at this point nothing
    // has been sent or listed as in flight.
    std::string text = request.ToJson().dump();
    clientWebSocket->Send(std::move(text));
    requestsInProgress.push_back(handler);
}

void NetworkManager::Settle() {
    const float timeout = static_cast<float>(timeoutSeconds);
    // Walks from the back, so erasing an entry does not shift those still to be visited.
    for (std::size_t i = requestsInProgress.size(); i-- > 0;) {
        auto handler = requestsInProgress[i];
        if (handler->IsFinished()) {
            requestsInProgress.erase(requestsInProgress.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (handler->time < timeout) continue;
        requestsInProgress.erase(requestsInProgress.begin() + static_cast<std::ptrdiff_t>(i));
        // A retry joins the back of the queue, behind requests added since. With retryTimes at 2,
        // a request is sent up to three times before it fails.
        if (handler->retryTimes >= 1) {
            Console::Log("[NetworkManager] request timeout, retries left " + std::to_string(handler->retryTimes));
            --handler->retryTimes;
            // Without the reset the request would time out again right after being resent.
            handler->time = 0;
            requestsQueued.push_back(handler);
        } else {
            // No answer counts as a failed attempt, just as a refusal does; otherwise a silent
            // server would keep the head waiting without limit.
            if (handler == internalAuth_) {
                internalAuth_.reset();
                ++authenticationFailures_;
            }
            ::Settle(handler, "request timeout");
        }
    }
}

// A socket still connecting is kept, because Update calls this each frame and a replacement would
// cut off every handshake.
std::shared_ptr<WebSocketClient> NetworkManager::GetSocket() {
    if (clientWebSocket) {
        const auto state = clientWebSocket->GetState();
        if (state == WebSocketClient::State::Open || state == WebSocketClient::State::Connecting)
            return clientWebSocket;
    }
    CreateSocket();
    return clientWebSocket;
}

void NetworkManager::CreateSocket() {
    ClearSocket();
    const std::string& url = isRelease ? urlRelease : urlDebug;
    Console::Log("[NetworkManager] Socket creating", ConsoleChannelType::Network);
    // Callbacks carry this number. If the first socket has 1, clearing it moves the count to 2 and
    // its successor gets 3, so an event posted by the first one is dropped.
    const auto generation = ++socketGeneration_;
    const auto self = GetHandle<NetworkManager>();
    // The socket's thread only hands over: matching and state changes happen on the main loop,
    // for the connection that is still current.
    auto onMain = [self, generation](auto action) {
        // The handle and the generation are checked when the action runs, since the manager may be
        // gone or the socket replaced after posting.
        engine::MainThreadQueue::Post([self, generation, action = std::move(action)]() mutable {
            if (NetworkManager* manager = self.Get(); manager && manager->socketGeneration_ == generation)
                action(*manager);
        });
    };
    WebSocketClient::Callbacks callbacks;
    callbacks.onOpen = [onMain] { onMain([](NetworkManager& m) { m.OnConnected(); }); };
    callbacks.onClose = [onMain](int code) { onMain([code](NetworkManager& m) { m.OnClosed(code); }); };
    callbacks.onError = [onMain](std::string message) {
        onMain([message = std::move(message)](NetworkManager& m) { m.OnError(message); });
    };
    callbacks.onMessage = [onMain](std::string text) {
        onMain([text = std::move(text)](NetworkManager& m) mutable { m.OnMessageReceived(std::move(text)); });
    };
    clientWebSocket = WebSocketClient::Create(url, std::move(callbacks), socketOptions);
    // A login belongs to one connection, so a new socket has to authenticate again before requests
    // that need it.
    authenticatedWithUid.clear();
    // Comes last, when the callbacks and the member are in place for the events it causes.
    clientWebSocket->Connect();
}

// Callbacks go before Close, so a deliberate close does not reach OnClosed and mark the server
// unreachable. The new generation discards events already posted.
void NetworkManager::ClearSocket() {
    if (!clientWebSocket) return;
    clientWebSocket->ClearCallbacks();
    clientWebSocket->Close();
    clientWebSocket.reset();
    ++socketGeneration_;
}

void NetworkManager::OnConnected() {
    Console::Log("[NetworkManager] connected to server");
    serverUnreachable_ = false;
    // Updates the flag at once instead of leaving it to the next Update.
    isNetworkConnected_ = engine::Engine::Current().device().internetReachability != engine::NetworkReachability::NotReachable;
}

void NetworkManager::OnClosed(int closeCode) {
    // Only a close the game did not ask for reaches here (a cleared socket has no callbacks).
    Console::Log("[NetworkManager] connection closed, closeReason:" + std::to_string(closeCode));
    // Requests in flight are left alone and end through their timeout.
    serverUnreachable_ = true;
    isNetworkConnected_ = false;
    ++connectionsLost_;
    // The delay matters only while idle: with requests waiting, Update asks for a new socket on
    // its next run.
    reconnectIn_ = kReconnectSeconds;
}

void NetworkManager::OnError(const std::string& message) { Console::Warning("[NetworkManager] error:" + message); }

void NetworkManager::OnMessageReceived(std::string text) {
    int error = 0;
    const auto envelope = ReadEnvelope(text, &error);
    if (!envelope) {
        // The frame could carry a save: its size and the reason only, never its text.
        Console::Warning("[NetworkManager] ignored a frame of " + std::to_string(text.size()) +
                             " bytes that is not a message (json error " + std::to_string(error) + ")",
                         ConsoleChannelType::Network);
        return;
    }
    const NetworkEvent& message = *envelope;
    Console::Log("[NetworkManager] Socket data received " + message.type, ConsoleChannelType::Network);

    std::shared_ptr<RequestHandler> handler;
    for (auto it = requestsInProgress.rbegin(); it != requestsInProgress.rend(); ++it)
        if ((*it)->Request()->rid == message.rid) {
            handler = *it;
            break;
        }
    // No match means the request was already settled, cancelled or resent under a new id; the
    // frame is dropped.
    if (!handler) return;

    const auto& request = *handler->Request();
    if (std::find(logRequestTypes.begin(), logRequestTypes.end(), request.type) != logRequestTypes.end()) {
        // Time is added only in Update, so a value near zero means the answer came before any
        // update had counted the request.
        if (std::fabs(handler->time) < 1e-6f)
            engine::Log::Info("<b>requestHandler.time is " + std::to_string(handler->time) + " !!!!</b>");
        LogAppBasicEvent::Table arguments{{"type", request.type}, {"time", handler->time}, {"param", request.statistic}};
        EventManager::DispatchEventFromAnyThread(
            std::make_shared<LogAppBasicEvent>(LogAppEventType::NetworkOk, std::nullopt, LogAppBasicEvent::Table{},
                                               std::move(arguments)));
    }
    // Must precede the auth handling, which reads the result back from the handler.
    handler->Finalise(std::move(text));
    if (request.type == "AuthRequest") OnReceiveAuthResponse(handler);
}

// Updates the login from any auth answer, but only internal ones affect the failure count and the
// lost uid. When uid A is unknown to the server, A is remembered, the next attempt goes without a
// uid, and the new uid B replaces A in the profile.
void NetworkManager::OnReceiveAuthResponse(const std::shared_ptr<RequestHandler>& handler) {
    Console::Log("[NetworkManager] OnReceiveAuthResponse " + handler->GetResult().value_or(""));
    // Noted before the reset, because the branches below still need to know.
    const bool internal = handler == internalAuth_;
    if (internal) internalAuth_.reset();
    auto answer = handler->GetResult<ResponseAuth>();
    bool authenticated = false;
    if (!answer) {
        authenticatedWithUid.clear();
    } else if (answer->status == NetworkConstants::RESPONSE_STATUS_PLAYER_ID_NOT_FOUND &&
               SentUid(*handler->Request()) != "") {
        authenticatedWithUid.clear();
        if (internal) {
            Console::Log("[NetworkManager] The server does not know uid " + SentUid(*handler->Request()) +
                         ", authenticating as a new player");
            lostUid_ = SentUid(*handler->Request());
            // Not a failure: the next attempt goes without the uid.
            return;
        }
    } else if (answer->status == NetworkConstants::RESPONSE_STATUS_OK) {
        authenticatedWithUid = answer->uid;
        // An OK status with an empty uid does not count as a login, and adds a failure if the
        // request was internal.
        authenticated = !authenticatedWithUid.empty();
        const auto held = NetworkUtils::detail::ProfileServerUserId();
        // Rebinds only if this login went without a uid and the profile still holds the lost one;
        // a profile changed meanwhile keeps its own uid.
        if (internal && authenticated && !lostUid_.empty() && SentUid(*handler->Request()).empty() && held &&
            *held == lostUid_) {
            lostUid_.clear();
            // Saving is asked for only if the profile took the new uid.
            if (NetworkUtils::detail::SetProfileServerUserId(authenticatedWithUid)) {
                Console::Log("[NetworkManager] The profile is bound to the new player " + authenticatedWithUid);
                EventManager::DispatchEvent("SAVE_GAME");
            }
        }
    } else {
        Console::Warning("[NetworkManager] Authentication error: " + json(*answer).dump(), ConsoleChannelType::Network);
        authenticatedWithUid.clear();
    }
    if (authenticated)
        authenticationFailures_ = 0;
    else if (internal)
        ++authenticationFailures_;
}

void NetworkManager::OnApplicationQuit() {
    // Settles the waiting callers before the connection goes.
    CancelAll();
    ClearSocket();
}

void NetworkManager::OnDestroy() {
    EventManager::RemoveEventListener(kSocialAccountAuthenticated,
                                      Events::EventHandler::Bind(this, &NetworkManager::OnSocialAccountChanged));
    // After OnApplicationQuit this finds empty lists and no socket, so the repeat changes nothing.
    CancelAll();
    ClearSocket();
    Singleton::OnDestroy();
}
