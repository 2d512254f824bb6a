/** @file web_socket_client_session.h The WebSocket session over either stream, for web_socket_client_plain.cpp and _tls.cpp only. */
#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <boost/asio/buffer.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/stream_traits.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "server/web_socket_client_network.h"

namespace web_socket_client {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = net::ip::tcp;

/// Everything runs on the one io_context, so its own executor serves, without the polymorphic one.
using Executor = net::io_context::executor_type;
using Socket = net::basic_stream_socket<tcp, Executor>;

/// Each stream's own steps (making the stream, securing the connection) are specialised in its
/// translation unit, so that only one of them instantiates Beast's operations for that stream.
template <typename Stream>
class Session final : public WebSocketClient, public std::enable_shared_from_this<Session<Stream>> {
public:
    Session(WebSocketUrl url, Callbacks callbacks, Options options)
        : url_(std::move(url)), options_(options), callbacks_(std::move(callbacks)), resolver_(IoContext()), deadline_(IoContext()) {}

    void Connect() override {
        net::post(IoContext(), [self = this->shared_from_this()] { self->Start(); });
    }

    void Send(std::string text) override {
        net::post(IoContext(), [self = this->shared_from_this(), text = std::move(text)]() mutable {
            if (self->GetState() != State::Open || self->closeAfterWrite_) return;
            self->outbox_.push_back(std::move(text));
            if (self->outbox_.size() == 1) self->WriteNext();
        });
    }

    void Close() override {
        net::post(IoContext(), [self = this->shared_from_this()] { self->BeginClose(); });
    }

    void ClearCallbacks() override {
        std::lock_guard lock(callbacksMutex_);
        callbacks_ = {};
    }

private:
    using Resolver = net::ip::basic_resolver<tcp, Executor>;

    /// Emplaces `ws_`; network thread only.
    void MakeStream();
    /// Runs after the TCP connect: secures the connection if the stream asks for it, then `Handshake`.
    void Secure();
    /// Whether an endpoint the name resolved to may be used.
    bool Allowed(const tcp::endpoint& endpoint) const;

    Socket& Lowest() { return beast::get_lowest_layer(*ws_); }

    template <typename F>
    void Notify(F&& call) {
        std::lock_guard lock(callbacksMutex_);
        call(callbacks_);
    }

    void Start() {
        if (GetState() != State::Connecting) return;
        MakeStream();
        deadline_.expires_after(options_.connectTimeout);
        deadline_.async_wait([self = this->shared_from_this()](beast::error_code ec) {
            if (ec || self->GetState() != State::Connecting) return;
            self->timedOut_ = true;
            self->resolver_.cancel();
            beast::error_code ignored;
            self->Lowest().cancel(ignored);
        });
        resolver_.async_resolve(url_.host, url_.port,
                                [self = this->shared_from_this()](beast::error_code ec, Resolver::results_type found) {
                                    self->OnResolved(ec, std::move(found));
                                });
    }

    void OnResolved(beast::error_code ec, typename Resolver::results_type found) {
        if (ec || Abandoned()) return Fail(ec, "resolve");
        std::vector<tcp::endpoint> endpoints;
        for (const auto& entry : found)
            if (Allowed(entry.endpoint())) endpoints.push_back(entry.endpoint());
        if (endpoints.empty())
            return Fail({}, "plain ws:// is only for a server on this machine; use wss:// for " + url_.host);
        net::async_connect(Lowest(), endpoints, [self = this->shared_from_this()](beast::error_code ec, const tcp::endpoint&) {
            self->OnConnected(ec);
        });
    }

    void OnConnected(beast::error_code ec) {
        if (ec || Abandoned()) return Fail(ec, "connect");
        // Small frames each way: without this, delayed acknowledgements stall every round trip.
        beast::error_code ignored;
        Lowest().set_option(tcp::no_delay(true), ignored);
        Secure();
    }

    void Handshake() {
        deadline_.cancel();
        websocket::stream_base::timeout timeout{};
        timeout.handshake_timeout = options_.handshakeTimeout;
        timeout.idle_timeout = options_.idleTimeout;
        timeout.keep_alive_pings = true;
        ws_->set_option(timeout);
        ws_->read_message_max(options_.maxMessageBytes);
        ws_->text(true);
        std::string host = url_.host;
        if (host.find(':') != std::string::npos) host = "[" + host + "]";
        ws_->async_handshake(host + ":" + url_.port, url_.target, [self = this->shared_from_this()](beast::error_code ec) {
            if (ec || self->Abandoned()) return self->Fail(ec, "handshake");
            self->state_.store(State::Open, std::memory_order_release);
            self->Notify([](Callbacks& c) {
                if (c.onOpen) c.onOpen();
            });
            self->ReadNext();
        });
    }

    void ReadNext() {
        // Read straight into a text that is then handed over whole: no copy of the message.
        inboxBuffer_.emplace(inbox_);
        ws_->async_read(*inboxBuffer_, [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
            if (ec) return self->Finish(ec);
            std::string text = std::move(self->inbox_);
            self->inbox_ = std::string();
            self->Notify([&](Callbacks& c) {
                if (c.onMessage) c.onMessage(std::move(text));
            });
            self->ReadNext();
        });
    }

    void WriteNext() {
        ws_->async_write(net::buffer(outbox_.front()), [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
            self->outbox_.pop_front();
            if (ec) {
                self->outbox_.clear();
                return;  // the pending read reports the broken connection
            }
            if (self->closeAfterWrite_) {
                self->outbox_.clear();
                return self->SendClose();
            }
            if (!self->outbox_.empty()) self->WriteNext();
        });
    }

    void BeginClose() {
        const State state = GetState();
        if (state == State::Closed || state == State::Closing) return;
        state_.store(State::Closing, std::memory_order_release);
        if (state == State::Connecting) {
            resolver_.cancel();
            deadline_.cancel();
            beast::error_code ignored;
            if (ws_) Lowest().cancel(ignored);
            return;
        }
        if (!outbox_.empty())
            closeAfterWrite_ = true;
        else
            SendClose();
    }

    void SendClose() {
        ws_->async_close(websocket::close_code::normal, [self = this->shared_from_this()](beast::error_code) {
            // The read loop ends with the close and reports it.
        });
    }

    bool Abandoned() const { return GetState() != State::Connecting; }

    void Fail(beast::error_code ec, const std::string& step) {
        std::string message;
        if (timedOut_)
            message = "connect to " + url_.host + ":" + url_.port + " timed out";
        else if (GetState() == State::Closing)
            message.clear();  // abandoned on purpose
        else
            message = step + (ec ? ": " + ec.message() : std::string());
        deadline_.cancel();
        state_.store(State::Closed, std::memory_order_release);
        Notify([&](Callbacks& c) {
            if (!message.empty() && c.onError) c.onError(message);
            if (c.onClose) c.onClose(kAbnormalClosure);
        });
    }

    void Finish(beast::error_code ec) {
        const bool closedCleanly = ec == websocket::error::closed;
        const bool wanted = GetState() == State::Closing;
        const int code = closedCleanly ? static_cast<int>(ws_->reason().code) : kAbnormalClosure;
        state_.store(State::Closed, std::memory_order_release);
        beast::error_code ignored;
        Lowest().close(ignored);
        Notify([&](Callbacks& c) {
            if (!closedCleanly && !wanted && c.onError) c.onError(ec.message());
            if (c.onClose) c.onClose(code);
        });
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
