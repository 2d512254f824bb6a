/** @file network_fixture_scripted_server.cpp The scripted WebSocket server, on Beast. */
#include "network_fixture_scripted_server.h"

#include <deque>
#include <thread>

#include <boost/asio/buffer.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "server/single_thread_asio.h"

namespace testing_support {

using namespace single_thread_asio;

namespace {

// Runs a WebSocket server whose answers are scripted by the test, on one thread of its own. Each
// accepted socket becomes a Connection that reads a frame, logs it, hands it to the reply function
// and reads again. The reply function answers through the Send methods, which queue their writes.
// Connection state is touched only on the server's thread, so a test acting from outside goes
// through Post. Pending handlers own the connection, which goes away once its last one has
// finished.
class Connection final : public ScriptedConnection, public std::enable_shared_from_this<Connection> {
public:
    Connection(Socket socket, ScriptedServer::Reply& reply, FrameLog& frames)
        : ws_(std::move(socket)), timer_(ws_.get_executor()), reply_(reply), frames_(frames) {}

    void Run() {
        beast::error_code ignored;
        ws_.next_layer().set_option(tcp::no_delay(true), ignored);
        // 64 shifted left by 20 is 67,108,864 bytes, the largest message the server accepts.
        ws_.read_message_max(64u << 20);
        ws_.async_accept([self = shared_from_this()](beast::error_code ec) {
            if (!ec) self->Read();
        });
    }

    void Send(std::string text) override {
        Queue([text = std::move(text)](Connection& c, std::function<void()> done) {
            // The buffer refers to text inside the queued closure, which stays at the front of
            // writes_ until done pops it. A failed write calls done too, so the queue moves on.
            c.ws_.async_write(net::buffer(text), [done](beast::error_code, std::size_t) { done(); });
        });
    }

    void SendInTwoFrames(std::string text, std::chrono::milliseconds pause) override {
        Queue([text = std::move(text), pause](Connection& c, std::function<void()> done) {
            auto half = std::make_shared<std::string>(text.substr(0, text.size() / 2));
            auto rest = std::make_shared<std::string>(text.substr(text.size() / 2));
            // The first flag is false and the second true, so the client gets one message in two
            // frames: 5 characters go out as 2 and 3. c is a plain reference, kept valid by done,
            // which holds the shared pointer.
            c.ws_.async_write_some(false, net::buffer(*half), [&c, half, rest, pause, done](beast::error_code ec, std::size_t) {
                if (ec) return done();
                c.timer_.expires_after(pause);
                c.timer_.async_wait([&c, rest, done](beast::error_code) {
                    c.ws_.async_write_some(true, net::buffer(*rest), [rest, done](beast::error_code, std::size_t) { done(); });
                });
            });
        });
    }

    void SendHalfThenDrop(std::string text) override {
        Queue([text = std::move(text)](Connection& c, std::function<void()> done) {
            auto half = std::make_shared<std::string>(text.substr(0, text.size() / 2));
            // The message is never marked as finished, so the client is left with half an answer
            // when the socket closes.
            c.ws_.async_write_some(false, net::buffer(*half), [&c, half, done](beast::error_code, std::size_t) {
                c.Drop();
                done();
            });
        });
    }

    void Drop() override {
        beast::error_code ignored;
        // Closes the TCP socket with no WebSocket closing handshake. Pending reads and writes then
        // fail, which ends the read loop.
        ws_.next_layer().close(ignored);
    }

private:
    using Write = std::function<void(Connection&, std::function<void()> done)>;

    // Writes one after another: a WebSocket stream takes one write at a time.
    void Queue(Write write) {
        writes_.push_back(std::move(write));
        // A size of one means nothing was in flight. With two Sends in one reply, the first starts
        // at once and the second waits for the first one's done.
        if (writes_.size() == 1) Next();
    }
    void Next() {
        writes_.front()(*this, [self = shared_from_this()] {
            // Destroys the finished write along with the text it owns, so done may be called only
            // once per write, after the stream has let go of the buffer.
            self->writes_.pop_front();
            if (!self->writes_.empty()) self->Next();
        });
    }

    void Read() {
        ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
            if (ec) return;
            std::string frame = beast::buffers_to_string(self->buffer_.data());
            // The next read appends to the buffer, so without this the following frame would start
            // with the old one.
            self->buffer_.consume(self->buffer_.size());
            self->frames_.Add(frame);
            // Called after the frame is logged and before the next read starts, so a slow reply
            // function holds up the whole server thread.
            self->reply_(self, frame);
            self->Read();
        });
    }

    websocket::stream<Socket> ws_;
    net::basic_waitable_timer<std::chrono::steady_clock, net::wait_traits<std::chrono::steady_clock>, Executor> timer_;
    ScriptedServer::Reply& reply_;
    FrameLog& frames_;
    beast::flat_buffer buffer_;
    std::deque<Write> writes_;
};

}  // namespace

struct ScriptedServer::Impl {
    net::io_context context;
    net::basic_socket_acceptor<tcp, Executor> acceptor{context, tcp::endpoint(net::ip::make_address("127.0.0.1"), 0)};
    Reply reply;
    // Weak, so the list does not keep finished connections alive; their entries remain and lock to
    // null.
    std::vector<std::weak_ptr<Connection>> connections;
    std::thread thread;

    void Accept(FrameLog& frames) {
        acceptor.async_accept([this, &frames](beast::error_code ec, Socket socket) {
            if (ec) return;
            auto connection = std::make_shared<Connection>(std::move(socket), reply, frames);
            connections.push_back(connection);
            connection->Run();
            Accept(frames);
        });
    }
};

ScriptedServer::ScriptedServer(Reply reply) : impl_(std::make_unique<Impl>()) {
    impl_->reply = std::move(reply);
    // Must come before the thread starts: run() returns at once when the context has no work, and
    // the pending accept is that work.
    impl_->Accept(frames_);
    impl_->thread = std::thread([this] { impl_->context.run(); });
}

ScriptedServer::~ScriptedServer() {
    // The sockets belong to the server's thread, so the closing is posted there. stop() ends run()
    // even with handlers pending, and the join makes sure the thread is done before Impl is
    // destroyed.
    net::post(impl_->context, [this] {
        beast::error_code ignored;
        impl_->acceptor.close(ignored);
        for (auto& weak : impl_->connections)
            if (auto c = weak.lock()) c->Drop();
        impl_->context.stop();
    });
    impl_->thread.join();
}

std::string ScriptedServer::Url() const {
    return "ws://127.0.0.1:" + std::to_string(impl_->acceptor.local_endpoint().port()) + "/";
}

void ScriptedServer::Post(std::function<void()> action) { net::post(impl_->context, std::move(action)); }

// Port 0 makes the system pick a free port. The acceptor closes on return, so nothing listens
// there unless another socket takes the port afterwards.
std::uint16_t ClosedPort() {
    net::io_context context;
    tcp::acceptor acceptor(context, tcp::endpoint(net::ip::make_address("127.0.0.1"), 0));
    return acceptor.local_endpoint().port();
}

}  // namespace testing_support
