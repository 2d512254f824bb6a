/** @file game_server.cpp Listener and sessions of the game server on Beast. */
#include "game_server.h"

#include <chrono>
#include <deque>
#include <iostream>
#include <set>

#include <boost/asio/buffer.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "game_protocol.h"
#include "game_store.h"
#include "server/single_thread_asio.h"

namespace game_server {
namespace {

using namespace single_thread_asio;

// Accepts WebSocket connections and answers their frames on one background thread that runs the
// io_context. The acceptor makes a Session for each connection and keeps it in a shared set; the
// session then loops through read, Answer and queued write until an operation fails and it takes
// itself out of the set. The store, the set and the options belong to Impl, and sessions only
// refer to them. Start binds the port before the thread exists, and Stop hands the closing work to
// that thread and then joins it.
std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Every pending handler holds a shared_ptr to its session, so a session erased from the set lives
// on until its last handler is gone. This needs an object already owned by a shared_ptr when Run
// is called.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(Socket socket, GameStore& store, std::set<std::shared_ptr<Session>>& sessions,
            const ServerOptions& options)
        : ws_(std::move(socket)), store_(store), sessions_(sessions), options_(options) {}

    void Run() {
        beast::error_code ignored;
        ws_.next_layer().set_option(tcp::no_delay(true), ignored);
        ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        // A longer message fails the read, which ends the session. The default of 32u << 20 is
        // 33554432 bytes.
        ws_.read_message_max(options_.maxMessageBytes);
        ws_.text(true);
        ws_.async_accept([self = shared_from_this()](beast::error_code ec) {
            if (ec) return self->End();
            self->Read();
        });
    }

    /// Abrupt: the peer sees the connection drop as if the server had died.
    void Drop() {
        beast::error_code ignored;
        // Closing the socket makes a pending read or write complete with an error, and its handler
        // then reaches End.
        ws_.next_layer().close(ignored);
    }

private:
    // Only one read is outstanding at a time, and the next starts after the answer is queued,
    // which keeps answers in the order of the frames.
    void Read() {
        ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
            if (ec) return self->End();
            const std::string frame = beast::buffers_to_string(self->buffer_.data());
            // The next read appends to the buffer, so without this the following frame would begin
            // with the old one.
            self->buffer_.consume(self->buffer_.size());
            if (self->options_.onFrame) self->options_.onFrame(frame);
            self->Write(Answer(frame, self->connection_, self->store_, Now()));
            self->Read();
        });
    }

    void Write(std::string text) {
        outbox_.push_back(std::move(text));
        // The stream allows one write at a time. A size of 1 means nothing was in flight; at 2 or
        // more the handler of the running write gets to this text later.
        if (outbox_.size() == 1) WriteNext();
    }

    void WriteNext() {
        // The buffer only points at the text, so the string stays at the front of the queue until
        // the write completes. Appending to a deque does not move its elements.
        ws_.async_write(net::buffer(outbox_.front()), [self = shared_from_this()](beast::error_code ec, std::size_t) {
            self->outbox_.pop_front();
            if (ec) return self->End();
            if (!self->outbox_.empty()) self->WriteNext();
        });
    }

    // Both the read and the write handler can end the same session; the second erase finds nothing
    // and does no harm.
    void End() {
        Drop();
        sessions_.erase(shared_from_this());
    }

    websocket::stream<Socket> ws_;
    GameStore& store_;
    std::set<std::shared_ptr<Session>>& sessions_;
    const ServerOptions& options_;
    beast::flat_buffer buffer_;
    std::deque<std::string> outbox_;
    Connection connection_;
};

}  // namespace

struct GameServer::Impl {
    ServerOptions options;
    net::io_context context;
    net::basic_socket_acceptor<tcp, Executor> acceptor{context};
    std::unique_ptr<GameStore> store;
    std::set<std::shared_ptr<Session>> sessions;
    std::thread thread;
    std::uint16_t port = 0;

    void Accept() {
        acceptor.async_accept([this](beast::error_code ec, Socket socket) {
            // Only closing the acceptor ends the loop. After another error no session is made, but
            // accepting goes on.
            if (ec == net::error::operation_aborted || !acceptor.is_open()) return;
            if (!ec) {
                auto session = std::make_shared<Session>(std::move(socket), *store, sessions, options);
                // The set is how Stop finds the open sessions.
                sessions.insert(session);
                session->Run();
            }
            Accept();
        });
    }
};

GameServer::GameServer(ServerOptions options) : impl_(std::make_unique<Impl>()) { impl_->options = std::move(options); }

GameServer::~GameServer() { Stop(); }

void GameServer::Start() {
    auto& impl = *impl_;
    impl.store = std::make_unique<GameStore>(impl.options.database);
    // Parameters are stored before the port opens, so the first client already gets them. They
    // replace values an earlier run left in the file.
    for (const auto& [name, value] : impl.options.params) impl.store->SetParam(name, value);
    const tcp::endpoint endpoint(net::ip::make_address(impl.options.address), impl.options.port);
    impl.acceptor.open(endpoint.protocol());
    impl.acceptor.set_option(net::socket_base::reuse_address(true));
    impl.acceptor.bind(endpoint);
    impl.acceptor.listen();
    // With port 0 the system picks the port, so the real number is read back from the socket.
    impl.port = impl.acceptor.local_endpoint().port();
    // The first accept is queued before the thread starts; with no work waiting, run() would
    // return at once.
    impl.Accept();
    impl.thread = std::thread([&impl] {
        // An exception from a handler comes out of run(). Calling run() again carries on with the
        // remaining handlers, while a normal return ends the thread.
        for (;;) {
            try {
                impl.context.run();
                return;
            } catch (const std::exception& e) {
                std::cerr << "game_server: " << e.what() << "\n";
            }
        }
    });
}

// Must not be called on the server's own thread, for example from onFrame, because a thread cannot
// join itself.
void GameServer::Stop() {
    auto& impl = *impl_;
    if (!impl.thread.joinable()) return;
    // The acceptor, the sockets and the set are used on the I/O thread, so they are closed there
    // too.
    net::post(impl.context, [&impl] {
        beast::error_code ignored;
        impl.acceptor.close(ignored);
        for (const auto& session : std::set(impl.sessions)) session->Drop();
        impl.sessions.clear();
        impl.context.stop();
    });
    impl.thread.join();
    impl.context.restart();
    // The store goes only after the join, since answers use it on that thread.
    impl.store.reset();
}

void GameServer::Wait() {
    if (impl_->thread.joinable()) impl_->thread.join();
}

std::uint16_t GameServer::Port() const { return impl_->port; }

}  // namespace game_server
