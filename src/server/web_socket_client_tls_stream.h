/** @file web_socket_client_tls_stream.h The TLS session's stream, for web_socket_client_tls.cpp and _tls_io.cpp. */
#pragma once

#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "server/web_socket_client_session.h"

namespace web_socket_client {

using TlsStream = websocket::stream<beast::ssl_stream<Socket>>;

// Defined in web_socket_client_tls.cpp.
template <>
void Session<TlsStream>::MakeStream();
template <>
void Session<TlsStream>::Secure();
template <>
bool Session<TlsStream>::Allowed(const tcp::endpoint& endpoint) const;

}  // namespace web_socket_client
