/** @file server_round_trip.cpp One request round trip through the network manager beside a bare Beast echo. */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <thread>

#include <boost/asio/buffer.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "engine/engine.h"
#include "engine/log.h"
#include "server/network_manager.h"
#include "server/single_thread_asio.h"

namespace {

using namespace single_thread_asio;

/// Sends every message back as it came; an echoed request reads as its own answer.
class EchoServer {
public:
    // Port 0 lets the system pick a free port, so runs don't collide on a fixed number; Port()
    // reports the one chosen.
    EchoServer() : acceptor_(context_, {net::ip::make_address("127.0.0.1"), 0}) {
        // Queued before the thread starts, since run() returns at once when the context has no
        // work.
        Accept();
        thread_ = std::thread([this] { context_.run(); });
    }
    // The join must finish before the members go, because the thread still uses the context and
    // the acceptor.
    ~EchoServer() {
        net::post(context_, [this] { context_.stop(); });
        thread_.join();
    }
    std::uint16_t Port() const { return acceptor_.local_endpoint().port(); }

private:
    // Each pending handler holds a shared pointer to its session. After an error no new operation
    // starts, so the last reference drops and the session is destroyed.
    struct Session : std::enable_shared_from_this<Session> {
        explicit Session(Socket socket) : ws(std::move(socket)) {}
        void Run() {
            // Without this, small frames could be held back to be merged with later ones, and the
            // delay would swamp the measurement.
            ws.next_layer().set_option(tcp::no_delay(true));
            ws.async_accept([self = shared_from_this()](beast::error_code ec) {
                if (!ec) self->Read();
            });
        }
        void Read() {
            ws.async_read(buffer, [self = shared_from_this()](beast::error_code ec, std::size_t) {
                if (ec) return;
                self->ws.text(true);
                self->ws.async_write(self->buffer.data(), [self](beast::error_code ec, std::size_t) {
                    if (ec) return;
                    // A read appends to the buffer, so the echoed bytes must be dropped first or
                    // the next reply would repeat them. It waits for the write handler because the
                    // write still refers to them.
                    self->buffer.consume(self->buffer.size());
                    self->Read();
                });
            });
        }
        websocket::stream<Socket> ws;
        beast::flat_buffer buffer;
    };

    // Re-arms itself after each connection; an error ends accepting.
    void Accept() {
        acceptor_.async_accept([this](beast::error_code ec, Socket socket) {
            if (ec) return;
            std::make_shared<Session>(std::move(socket))->Run();
            Accept();
        });
    }

    // Declared before the acceptor, which needs it, and so destroyed after it.
    net::io_context context_;
    net::basic_socket_acceptor<tcp, Executor> acceptor_;
    std::thread thread_;
};

std::shared_ptr<Request> SampleRequest() {
    return std::make_shared<RequestGetParameters>(
        "1", std::vector<std::string>{"config_version_{0}", "game_version", "config_key_{0}"});
}

void BM_BareBeastEcho(benchmark::State& state) {
    EchoServer server;
    net::io_context context;
    websocket::stream<Socket> ws(context);
    ws.next_layer().connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), server.Port()));
    ws.next_layer().set_option(tcp::no_delay(true));
    ws.handshake("127.0.0.1", "/");
    ws.text(true);
    auto request = SampleRequest();
    request->rid = 2;
    // Serialised once outside the loop, so this baseline times transport alone.
    const std::string frame = request->ToJson().dump();
    beast::flat_buffer buffer;
    for (auto _ : state) {
        ws.write(net::buffer(frame));
        ws.read(buffer);
        benchmark::DoNotOptimize(buffer.size());
        buffer.consume(buffer.size());
    }
    ws.close(websocket::close_code::normal);
}
// Wall time counts, as part of the work runs on the server's thread.
BENCHMARK(BM_BareBeastEcho)->UseRealTime();

void BM_ManagerRoundTrip(benchmark::State& state) {
    EchoServer server;
    engine::Log::SetSink(nullptr);
    const auto folder = std::filesystem::temp_directory_path() / "nightlane-bench-round-trip";
    std::filesystem::create_directories(folder);
    {
        engine::Engine engine(engine::Paths{folder, std::filesystem::path(NIGHTLANE_SOURCE_DIR) / "assets"});
        auto& manager = engine.CreateObject("NetworkManager").AddComponent<NetworkManager>();
        // Both addresses lead to the echo server, whichever the manager uses.
        manager.urlDebug = manager.urlRelease = "ws://127.0.0.1:" + std::to_string(server.Port()) + "/";
        engine.Tick(0);
        // One untimed round trip first, so that connecting isn't charged to the first iteration.
        auto warmUp = manager.Queue(SampleRequest());
        while (!warmUp->IsFinished()) engine.Tick(0);
        for (auto _ : state) {
            // Building the request is timed here, unlike in the baseline.
            auto handler = manager.Queue(SampleRequest());
            while (!handler->IsFinished()) engine.Tick(0);
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ManagerRoundTrip)->UseRealTime();

}  // namespace
