/** @file web_socket_client_session.h The WebSocket session over either stream, for the web_socket_client_*.cpp only. */
#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include <boost/asio/buffer.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/stream_traits.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "server/single_thread_asio.h"
#include "server/web_socket_client_network.h"

namespace web_socket_client {

using namespace single_thread_asio;

/// Beast's operations cost most of a build's time, once per stream: each stream's session is
/// compiled in the translation units that instantiate its steps explicitly, connecting
/// (web_socket_client_session_connect.h) apart from reading, writing and closing
/// (web_socket_client_session_io.h); making the stream and securing it are specialised per stream.
template <typename Stream>
class Session final : public WebSocketClient, public std::enable_shared_from_this<Session<Stream>> {
public:
    Session(WebSocketUrl url, Callbacks callbacks, Options options)
        : url_(std::move(url)), options_(options), callbacks_(std::move(callbacks)), resolver_(IoContext()), deadline_(IoContext()) {}

    void Connect() override;
    void Send(std::string text) override;
    void Close() override;
    void ClearCallbacks() override;

private:
    using Resolver = net::ip::basic_resolver<tcp, Executor>;

    /// Emplaces `ws_`; network thread only.
    void MakeStream();
    /// Runs after the TCP connect: secures the connection if the stream asks for it, then `Handshake`.
    void Secure();
    /// Whether an endpoint the name resolved to may be used.
    bool Allowed(const tcp::endpoint& endpoint) const;

    void Start();
    void OnResolved(beast::error_code ec, typename Resolver::results_type found);
    void OnConnected(beast::error_code ec);
    void Handshake();

    void ReadNext();
    void WriteNext();
    void BeginClose();
    void SendClose();
    void Fail(beast::error_code ec, const std::string& step);
    void Finish(beast::error_code ec);

    Socket& Lowest() { return beast::get_lowest_layer(*ws_); }
    bool Abandoned() const { return GetState() != State::Connecting; }

    template <typename F>
    void Notify(F&& call) {
        std::lock_guard lock(callbacksMutex_);
        call(callbacks_);
    }

    WebSocketUrl url_;
    Options options_;
    std::mutex callbacksMutex_;
    Callbacks callbacks_;
    Resolver resolver_;
    net::basic_waitable_timer<std::chrono::steady_clock, net::wait_traits<std::chrono::steady_clock>, Executor> deadline_;
    std::optional<Stream> ws_;
    std::string inbox_;
    std::optional<net::dynamic_string_buffer<char, std::char_traits<char>, std::allocator<char>>> inboxBuffer_;
    std::deque<std::string> outbox_;
    bool closeAfterWrite_ = false;
    bool timedOut_ = false;
};

}  // namespace web_socket_client
