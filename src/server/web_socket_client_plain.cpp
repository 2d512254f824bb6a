/** @file web_socket_client_plain.cpp WebSocket sessions over plain TCP, towards this machine only. */
#include "server/web_socket_client_session_connect.h"
#include "server/web_socket_client_session_io.h"

namespace web_socket_client {

using PlainStream = websocket::stream<Socket>;

// The stream is built on the network thread's context and holds just a socket, with no TLS layer.
// Start calls this before anything reaches through ws_.
template <>
void Session<PlainStream>::MakeStream() {
    ws_.emplace(IoContext());
}

template <>
void Session<PlainStream>::Secure() {
    Handshake();
}

template <>
bool Session<PlainStream>::Allowed(const tcp::endpoint& endpoint) const {
    return endpoint.address().is_loopback();
}

template class Session<PlainStream>;

std::shared_ptr<WebSocketClient> CreatePlainSession(WebSocketUrl url, WebSocketClient::Callbacks callbacks,
                                                    WebSocketClient::Options options) {
    return std::make_shared<Session<PlainStream>>(std::move(url), std::move(callbacks), options);
}

}  // namespace web_socket_client
