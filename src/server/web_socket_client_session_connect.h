/** @file web_socket_client_session_connect.h A session's steps from the name lookup to the opened WebSocket. */
#pragma once

#include <vector>

#include <boost/asio/connect.hpp>

#include "server/web_socket_client_session.h"

namespace web_socket_client {

// Runs on the network thread, posted there by Connect. Each step's handler holds a shared_ptr to
// the session, so the chain of pending operations keeps it alive without an outside owner.
template <typename Stream>
void Session<Stream>::Start() {
    // A Close handled before this has already moved the state on, so no lookup begins.
    if (GetState() != State::Connecting) return;
    // Comes before the timer is armed, because the timer's handler reaches the socket through ws_.
    MakeStream();
    deadline_.expires_after(options_.connectTimeout);
    deadline_.async_wait([self = this->shared_from_this()](beast::error_code ec) {
        // Cancelling the timer also ends here, with ec set, and must not count as a timeout.
        if (ec || self->GetState() != State::Connecting) return;
        // Set before the cancels: the aborted step then reaches Fail, which reports a timeout
        // instead of the bare cancellation error.
        self->timedOut_ = true;
        self->resolver_.cancel();
        beast::error_code ignored;
        self->Lowest().cancel(ignored);
    });
    resolver_.async_resolve(url_.host, url_.port,
                            [self = this->shared_from_this()](beast::error_code ec, typename Resolver::results_type found) {
                                self->OnResolved(ec, std::move(found));
                            });
}

template <typename Stream>
void Session<Stream>::OnResolved(beast::error_code ec, typename Resolver::results_type found) {
    // With Abandoned the error code may be empty; Fail then tells from the state that the connect
    // was given up.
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

template <typename Stream>
void Session<Stream>::OnConnected(beast::error_code ec) {
    if (ec || Abandoned()) return Fail(ec, "connect");
    // Small frames each way: without this, delayed acknowledgements stall every round trip.
    beast::error_code ignored;
    Lowest().set_option(tcp::no_delay(true), ignored);
    Secure();
}

template <typename Stream>
void Session<Stream>::Handshake() {
    // The connect deadline covers lookup, TCP and TLS only; from here Beast's own handshake and
    // idle timeouts take over.
    deadline_.cancel();
    websocket::stream_base::timeout timeout{};
    timeout.handshake_timeout = options_.handshakeTimeout;
    timeout.idle_timeout = options_.idleTimeout;
    timeout.keep_alive_pings = true;
    ws_->set_option(timeout);
    ws_->read_message_max(options_.maxMessageBytes);
    ws_->text(true);
    std::string host = url_.host;
    // An IPv6 address has colons of its own, so "::1" with port 8080 is sent as "[::1]:8080".
    if (host.find(':') != std::string::npos) host = "[" + host + "]";
    ws_->async_handshake(host + ":" + url_.port, url_.target, [self = this->shared_from_this()](beast::error_code ec) {
        if (ec || self->Abandoned()) return self->Fail(ec, "handshake");
        // Stored before onOpen runs, so a caller asking GetState from the callback sees Open.
        // Reading starts after onOpen returns, so no message can arrive ahead of it.
        self->state_.store(State::Open, std::memory_order_release);
        self->Notify([](Callbacks& c) {
            if (c.onOpen) c.onOpen();
        });
        self->ReadNext();
    });
}

}  // namespace web_socket_client
