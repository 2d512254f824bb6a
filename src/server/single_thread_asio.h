/** @file single_thread_asio.h The Asio names of the WebSocket code here, whose contexts each run on one thread. */
#pragma once

#include <boost/asio/basic_stream_socket.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/websocket/stream_fwd.hpp>

namespace single_thread_asio {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = net::ip::tcp;
// Each context runs on one thread, so its own executor serves, without the polymorphic one.
using Executor = net::io_context::executor_type;
using Socket = net::basic_stream_socket<tcp, Executor>;

}  // namespace single_thread_asio
