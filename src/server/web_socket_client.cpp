/** @file web_socket_client.cpp Address parsing, the network thread and the choice of session; the
 * sessions themselves are in web_socket_client_plain.cpp and web_socket_client_tls.cpp. */
#include "server/web_socket_client.h"

#include <mutex>
#include <thread>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>

#include "engine/log.h"
#include "server/web_socket_client_network.h"

namespace net = boost::asio;
namespace ssl = net::ssl;

// Turns an address into a WebSocket session. Create parses the text, then picks a TLS or plain
// session by its scheme, or a RefusedClient that reports the failure through the usual callbacks,
// so callers treat a bad address like a failed connection. IoContext and TlsContext give access to
// the single NetworkIo, created on first use, whose one thread runs the handlers posted to its
// context.
std::optional<WebSocketUrl> WebSocketUrl::Parse(std::string_view url) {
    WebSocketUrl parsed;
    if (url.starts_with("wss://")) {
        parsed.secure = true;
        url.remove_prefix(6);
    } else if (url.starts_with("ws://")) {
        url.remove_prefix(5);
    } else {
        return std::nullopt;
    }
    const auto slash = url.find('/');
    // Without a slash, find returns npos and substr takes the whole rest, leaving target at its
    // default.
    std::string_view authority = url.substr(0, slash);
    if (slash != std::string_view::npos) parsed.target = std::string(url.substr(slash));
    std::string_view port;
    // Brackets enclose an IPv6 host, whose own colons would confuse the port search: "[::1]:8080"
    // gives host "::1" and port "8080".
    if (authority.starts_with('[')) {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        parsed.host = std::string(authority.substr(1, close - 1));
        std::string_view rest = authority.substr(close + 1);
        if (!rest.empty()) {
            if (rest[0] != ':') return std::nullopt;
            port = rest.substr(1);
        }
    } else {
        const auto colon = authority.rfind(':');
        parsed.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) port = authority.substr(colon + 1);
    }
    if (parsed.host.empty() || parsed.host.find_first_of("@ ") != std::string::npos) return std::nullopt;
    if (!port.empty()) {
        // The length limit keeps stoi within int; "70000" passes this line and is refused by the
        // next.
        if (port.size() > 5 || port.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
        if (std::stoi(std::string(port)) > 65535) return std::nullopt;
        parsed.port = std::string(port);
    } else {
        parsed.port = parsed.secure ? "443" : "80";
    }
    return parsed;
}

namespace {

/// The process's one network thread, ended at exit after its last handler.
class NetworkIo {
public:
    static NetworkIo& Get() {
        static NetworkIo io;
        return io;
    }
    net::io_context& context() { return context_; }
    ssl::context& tls() {
        // Built on the first call, so the system's certificate paths are not set up until TLS is
        // asked for.
        if (!tls_) {
            tls_.emplace(ssl::context::tls_client);
            tls_->set_default_verify_paths();
            tls_->set_verify_mode(ssl::verify_peer);
        }
        return *tls_;
    }

    ~NetworkIo() {
        // The thread uses the context, so it must be joined before the members are destroyed; stop
        // makes run return without waiting for pending work.
        work_.reset();
        context_.stop();
        thread_.join();
    }

private:
    // The work guard keeps run from returning while no handler is pending, which would end the
    // thread early.
    NetworkIo() : work_(net::make_work_guard(context_)) {
        thread_ = std::thread([this] {
            // An exception thrown by a handler leaves run; it is logged and run is entered again,
            // so one failure does not end the network thread.
            for (;;) {
                try {
                    context_.run();
                    return;
                } catch (const std::exception& e) {
                    engine::Log::Error(std::string("network thread: ") + e.what());
                }
            }
        });
    }

    // Declared before the guard, which is constructed from it.
    net::io_context context_;
    net::executor_work_guard<net::io_context::executor_type> work_;
    std::optional<ssl::context> tls_;
    std::thread thread_;
};

/// Stands for an address that cannot be used; it fails as soon as it is asked to connect.
class RefusedClient final : public WebSocketClient, public std::enable_shared_from_this<RefusedClient> {
public:
    RefusedClient(std::string reason, Callbacks callbacks) : reason_(std::move(reason)), callbacks_(std::move(callbacks)) {}
    void Connect() override {
        // Posted so that the callbacks run on the network thread and not inside Connect; the
        // captured pointer keeps the client alive until then.
        net::post(NetworkIo::Get().context(), [self = shared_from_this()] {
            self->state_.store(State::Closed, std::memory_order_release);
            // Held while the callbacks run, so ClearCallbacks waits for them to finish. The mutex
            // is not recursive: a callback must not call ClearCallbacks on this client.
            std::lock_guard lock(self->mutex_);
            if (self->callbacks_.onError) self->callbacks_.onError(self->reason_);
            if (self->callbacks_.onClose) self->callbacks_.onClose(kAbnormalClosure);
        });
    }
    void Send(std::string) override {}
    void Close() override {}
    void ClearCallbacks() override {
        std::lock_guard lock(mutex_);
        callbacks_ = {};
    }

private:
    std::string reason_;
    std::mutex mutex_;
    Callbacks callbacks_;
};

}  // namespace

namespace web_socket_client {

net::io_context& IoContext() { return NetworkIo::Get().context(); }

ssl::context& TlsContext() { return NetworkIo::Get().tls(); }

}  // namespace web_socket_client

std::shared_ptr<WebSocketClient> WebSocketClient::Create(const std::string& url, Callbacks callbacks, Options options) {
    auto parsed = WebSocketUrl::Parse(url);
    if (!parsed)
        return std::make_shared<RefusedClient>("not a ws:// or wss:// address: " + url, std::move(callbacks));
    if (parsed->secure) return web_socket_client::CreateTlsSession(std::move(*parsed), std::move(callbacks), options);
    return web_socket_client::CreatePlainSession(std::move(*parsed), std::move(callbacks), options);
}
