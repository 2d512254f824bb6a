/** @file web_socket_client_tls.cpp WebSocket sessions over TLS, checked against the system's certificates and the
 * host name: their connecting steps (the rest is in web_socket_client_tls_io.cpp). */
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/error.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>

#include "server/web_socket_client_session_connect.h"
#include "server/web_socket_client_tls_stream.h"

namespace web_socket_client {

namespace ssl = net::ssl;

template <>
void Session<TlsStream>::MakeStream() {
    // Built here, on the network thread, where the TLS context lives.
    ws_.emplace(IoContext(), TlsContext());
}

template <>
void Session<TlsStream>::Secure() {
    auto& tls = ws_->next_layer();
    if (!SSL_set_tlsext_host_name(tls.native_handle(), url_.host.c_str()))
        return Fail(beast::error_code(static_cast<int>(::ERR_get_error()), net::error::get_ssl_category()), "tls");
    tls.set_verify_callback(ssl::host_name_verification(url_.host));
    tls.async_handshake(ssl::stream_base::client, [self = shared_from_this()](beast::error_code ec) {
        if (ec || self->Abandoned()) return self->Fail(ec, "tls handshake");
        self->Handshake();
    });
}

template <>
bool Session<TlsStream>::Allowed(const tcp::endpoint&) const {
    return true;
}

template class Session<TlsStream>;

std::shared_ptr<WebSocketClient> CreateTlsSession(WebSocketUrl url, WebSocketClient::Callbacks callbacks,
                                                  WebSocketClient::Options options) {
    return std::make_shared<Session<TlsStream>>(std::move(url), std::move(callbacks), options);
}

}  // namespace web_socket_client
