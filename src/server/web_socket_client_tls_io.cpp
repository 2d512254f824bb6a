/** @file web_socket_client_tls_io.cpp The TLS sessions' reads, writes and closing. */
#include "server/web_socket_client_session_io.h"
#include "server/web_socket_client_tls_stream.h"

namespace web_socket_client {

template class Session<TlsStream>;

}  // namespace web_socket_client
