/** @file web_socket_client.h One WebSocket connection to the game server, run on the network thread. */
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// A parsed server address: ws://host[:port][/path] or wss://...
struct WebSocketUrl {
    bool secure = false;
    std::string host;
    std::string port;
    std::string target = "/";

    static std::optional<WebSocketUrl> Parse(std::string_view url);
};

/// No call blocks: connecting, sending and closing are started and carried out on the process's
/// network thread, and every callback runs on that thread. Plain ws:// is only used towards this
/// machine; any other host needs wss://, checked against the system's certificates and host name.
class WebSocketClient {
public:
    enum class State { Connecting, Open, Closing, Closed };

    struct Callbacks {
        std::function<void()> onOpen;
        std::function<void(std::string text)> onMessage;
        std::function<void(std::string message)> onError;
        std::function<void(int closeCode)> onClose;
    };

    struct Options {
        /// Name lookup, TCP connect and TLS handshake together.
        std::chrono::milliseconds connectTimeout{10000};
        /// The WebSocket opening and closing handshakes, each.
        std::chrono::milliseconds handshakeTimeout{5000};
        /// Silence after which the connection is dropped; a ping goes out at half of it.
        std::chrono::milliseconds idleTimeout{30000};
        /// Bigger messages drop the connection rather than being read.
        std::size_t maxMessageBytes = 32u << 20;
    };

    /// Close code reported when the connection ended without a close frame.
    static constexpr int kAbnormalClosure = 1006;

    static std::shared_ptr<WebSocketClient> Create(const std::string& url, Callbacks callbacks, Options options);
    static std::shared_ptr<WebSocketClient> Create(const std::string& url, Callbacks callbacks) {
        return Create(url, std::move(callbacks), Options{});
    }
    virtual ~WebSocketClient() = default;

    virtual void Connect() = 0;
    /// Queues one text message; dropped when the connection is not open by the time it is written.
    virtual void Send(std::string text) = 0;
    /// Starts the closing handshake (or abandons a connect); the connection then ends on its own.
    virtual void Close() = 0;
    /// No callback runs once this returns.
    virtual void ClearCallbacks() = 0;

    State GetState() const { return state_.load(std::memory_order_acquire); }

protected:
    std::atomic<State> state_{State::Connecting};
};
