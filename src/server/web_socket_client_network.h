/** @file web_socket_client_network.h The network thread and the two kinds of session, shared by the web_socket_client*.cpp only. */
#pragma once

#include <memory>

#include <boost/asio/io_context.hpp>

#include "server/web_socket_client.h"

namespace boost::asio::ssl {
class context;
}

namespace web_socket_client {

/// The process's one network thread's context; sessions live on it until their last operation
/// ends, and all of them run there, one handler at a time.
boost::asio::io_context& IoContext();
/// Network thread only: loading the system's certificates takes long enough to stall a frame.
boost::asio::ssl::context& TlsContext();

/// Plain TCP, towards this machine only.
std::shared_ptr<WebSocketClient> CreatePlainSession(WebSocketUrl url, WebSocketClient::Callbacks callbacks,
                                                    WebSocketClient::Options options);
/// TLS, checked against the system's certificates and the host name.
std::shared_ptr<WebSocketClient> CreateTlsSession(WebSocketUrl url, WebSocketClient::Callbacks callbacks,
                                                  WebSocketClient::Options options);

}  // namespace web_socket_client
