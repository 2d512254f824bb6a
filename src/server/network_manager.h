/** @file network_manager.h The game's one link to the game server: a request queue over one WebSocket. */
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "server/request_handler.h"
#include "server/web_socket_client.h"

namespace Events {
class Event;
}

/// Sends queued requests one at a time, authenticates on their behalf, times them out and
/// matches answers by "@rid". Everything runs on the main thread: the socket's thread only hands
/// each received frame to the main loop, which matches it before the frame's update.
class NetworkManager : public Singleton<NetworkManager> {
public:
    // Scene settings; a configured server address (see ServerAddress) replaces both addresses.
    std::string urlDebug;
    std::string urlRelease;
    int timeoutSeconds = 20;
    bool isRelease = true;
    static constexpr const char* kDefaultApiVersion = "1";
    std::string apiVersion = kDefaultApiVersion;

    /// Options of each new connection (tests shorten them).
    WebSocketClient::Options socketOptions;

    /// Internal authentications in a row that may fail before the waiting request is given up.
    static constexpr int kMaxAuthenticationAttempts = 3;
    /// Failed attempts to serialise or send one request before it is given up.
    static constexpr int kMaxSendAttempts = 3;

    std::shared_ptr<RequestHandler> Queue(std::shared_ptr<Request> request);

    /// False before the first update, while the device has no internet, and from a connection
    /// that failed or dropped until one opens again.
    bool IsNetworkConnected() const { return isNetworkConnected_; }
    /// Seconds between tries to reach a server that went away, while nothing is queued for it.
    static constexpr float kReconnectSeconds = 2;
    /// True while the device is online and a server that went away is being tried again.
    bool Reconnects() const;
    /// Connections that failed to open or dropped, since the manager started.
    std::uint64_t ConnectionsLost() const { return connectionsLost_; }
    bool IsAuthenticated() const { return !authenticatedWithUid.empty(); }
    const std::string& AuthenticatedWithUid() const { return authenticatedWithUid; }
    void SetNotAuthenticated() { authenticatedWithUid.clear(); }
    /// Empties both lists; their handlers settle with the error "cancelled".
    void CleanPendingRequests();

    std::size_t QueuedCount() const { return requestsQueued.size(); }
    std::size_t InProgressCount() const { return requestsInProgress.size(); }
    /// True while a request waits to be sent or answered, or a connection is being made.
    bool AwaitsTheServer() const;
    /// True while the current connection is open.
    bool IsSocketOpen() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    std::shared_ptr<WebSocketClient> GetSocket();
    void CreateSocket();
    void ClearSocket();
    void SendHead();
    void Send(const std::shared_ptr<RequestHandler>& handler);
    void Settle();
    void CancelAll();
    void GiveUp(const std::string& reason, const std::string& error);

    void OnConnected();
    void OnClosed(int closeCode);
    void OnError(const std::string& message);
    void OnMessageReceived(std::string text);
    void OnReceiveAuthResponse(const std::shared_ptr<RequestHandler>& handler);
    void OnSocialAccountChanged(Events::Event& e);

    bool isNetworkConnected_ = false;
    std::vector<std::shared_ptr<RequestHandler>> requestsInProgress;
    std::deque<std::shared_ptr<RequestHandler>> requestsQueued;
    std::vector<std::string> logRequestTypes{"ChampionshipMMRequest", "ChampionshipMMRangeRequest",
                                             "UpdateChampionshipRequest", "ChampionshipTopRequest"};
    std::atomic<std::int64_t> requestRid{1};
    float socketTimeout = 0;
    std::shared_ptr<WebSocketClient> clientWebSocket;
    std::string authenticatedWithUid;

    /// Frames of a connection that was cleared are dropped by this count.
    std::uint64_t socketGeneration_ = 0;
    /// The internal authentication in flight, and the failures in a row of those for the head.
    std::shared_ptr<RequestHandler> internalAuth_;
    int authenticationFailures_ = 0;
    /// A uid of the profile that the server does not know: while the profile holds it, internal
    /// authentications go without it, and the new player the server makes is bound to the profile.
    std::string lostUid_;
    bool serverUnreachable_ = false;
    std::uint64_t connectionsLost_ = 0;
    float reconnectIn_ = 0;
};
