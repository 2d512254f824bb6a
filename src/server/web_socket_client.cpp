/** @file web_socket_client.cpp WebSocket sessions on Beast over plain TCP (this machine) or TLS. */
#include "server/web_socket_client.h"

#include <deque>
#include <mutex>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "engine/log.h"

namespace net = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;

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
    std::string_view authority = url.substr(0, slash);
    if (slash != std::string_view::npos) parsed.target = std::string(url.substr(slash));
    std::string_view port;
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
        if (port.size() > 5 || port.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
        if (std::stoi(std::string(port)) > 65535) return std::nullopt;
        parsed.port = std::string(port);
    } else {
        parsed.port = parsed.secure ? "443" : "80";
    }
    return parsed;
}

namespace {

/// The process's one network thread; sessions live on it until their last operation ends, and
/// all of them run there, one handler at a time.
class NetworkIo {
public:
    static NetworkIo& Get() {
        static NetworkIo io;
        return io;
    }
    net::io_context& context() { return context_; }
    /// Network thread only: loading the system's certificates takes long enough to stall a frame.
    ssl::context& tls() {
        if (!tls_) {
            tls_.emplace(ssl::context::tls_client);
            tls_->set_default_verify_paths();
            tls_->set_verify_mode(ssl::verify_peer);
        }
        return *tls_;
    }

    ~NetworkIo() {
        work_.reset();
        context_.stop();
        thread_.join();
    }

private:
    NetworkIo() : work_(net::make_work_guard(context_)) {
        thread_ = std::thread([this] {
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

    net::io_context context_;
    net::executor_work_guard<net::io_context::executor_type> work_;
    std::optional<ssl::context> tls_;
    std::thread thread_;
};

bool IsLoopback(const tcp::endpoint& endpoint) { return endpoint.address().is_loopback(); }

template <typename Stream>
class Session final : public WebSocketClient, public std::enable_shared_from_this<Session<Stream>> {
public:
    Session(WebSocketUrl url, Callbacks callbacks, Options options)
        : url_(std::move(url)),
          options_(options),
          callbacks_(std::move(callbacks)),
          resolver_(NetworkIo::Get().context()),
          deadline_(NetworkIo::Get().context()) {}

    void Connect() override {
        net::post(NetworkIo::Get().context(), [self = this->shared_from_this()] { self->Start(); });
    }

    void Send(std::string text) override {
        net::post(NetworkIo::Get().context(), [self = this->shared_from_this(), text = std::move(text)]() mutable {
            if (self->GetState() != State::Open || self->closeAfterWrite_) return;
            self->outbox_.push_back(std::move(text));
            if (self->outbox_.size() == 1) self->WriteNext();
        });
    }

    void Close() override {
        net::post(NetworkIo::Get().context(), [self = this->shared_from_this()] { self->BeginClose(); });
    }

    void ClearCallbacks() override {
        std::lock_guard lock(callbacksMutex_);
        callbacks_ = {};
    }

private:
    template <typename F>
    void Notify(F&& call) {
        std::lock_guard lock(callbacksMutex_);
        call(callbacks_);
    }

    void Start() {
        if (GetState() != State::Connecting) return;
        // Built here, on the network thread, where the TLS context lives.
        if constexpr (kSecure)
            ws_.emplace(NetworkIo::Get().context(), NetworkIo::Get().tls());
        else
            ws_.emplace(NetworkIo::Get().context());
        deadline_.expires_after(options_.connectTimeout);
        deadline_.async_wait([self = this->shared_from_this()](beast::error_code ec) {
            if (ec || self->GetState() != State::Connecting) return;
            self->timedOut_ = true;
            self->resolver_.cancel();
            beast::get_lowest_layer(*self->ws_).cancel();
        });
        resolver_.async_resolve(url_.host, url_.port,
                                [self = this->shared_from_this()](beast::error_code ec, tcp::resolver::results_type found) {
                                    self->OnResolved(ec, std::move(found));
                                });
    }

    void OnResolved(beast::error_code ec, tcp::resolver::results_type found) {
        if (ec || Abandoned()) return Fail(ec, "resolve");
        std::vector<tcp::endpoint> endpoints;
        for (const auto& entry : found)
            if (url_.secure || IsLoopback(entry.endpoint())) endpoints.push_back(entry.endpoint());
        if (endpoints.empty())
            return Fail({}, "plain ws:// is only for a server on this machine; use wss:// for " + url_.host);
        beast::get_lowest_layer(*ws_).async_connect(
            endpoints, [self = this->shared_from_this()](beast::error_code ec, const tcp::endpoint&) {
                self->OnConnected(ec);
            });
    }

    void OnConnected(beast::error_code ec) {
        if (ec || Abandoned()) return Fail(ec, "connect");
        // Small frames each way: without this, delayed acknowledgements stall every round trip.
        beast::error_code ignored;
        beast::get_lowest_layer(*ws_).socket().set_option(tcp::no_delay(true), ignored);
        if constexpr (kSecure) {
            auto& tls = ws_->next_layer();
            if (!SSL_set_tlsext_host_name(tls.native_handle(), url_.host.c_str()))
                return Fail(beast::error_code(static_cast<int>(::ERR_get_error()), net::error::get_ssl_category()),
                            "tls");
            tls.set_verify_callback(ssl::host_name_verification(url_.host));
            tls.async_handshake(ssl::stream_base::client, [self = this->shared_from_this()](beast::error_code ec) {
                if (ec || self->Abandoned()) return self->Fail(ec, "tls handshake");
                self->Handshake();
            });
        } else {
            Handshake();
        }
    }

    void Handshake() {
        deadline_.cancel();
        beast::get_lowest_layer(*ws_).expires_never();
        websocket::stream_base::timeout timeout{};
        timeout.handshake_timeout = options_.handshakeTimeout;
        timeout.idle_timeout = options_.idleTimeout;
        timeout.keep_alive_pings = true;
        ws_->set_option(timeout);
        ws_->read_message_max(options_.maxMessageBytes);
        ws_->text(true);
        std::string host = url_.host;
        if (host.find(':') != std::string::npos) host = "[" + host + "]";
        ws_->async_handshake(host + ":" + url_.port, url_.target, [self = this->shared_from_this()](beast::error_code ec) {
            if (ec || self->Abandoned()) return self->Fail(ec, "handshake");
            self->state_.store(State::Open, std::memory_order_release);
            self->Notify([](Callbacks& c) {
                if (c.onOpen) c.onOpen();
            });
            self->ReadNext();
        });
    }

    void ReadNext() {
        // Read straight into a text that is then handed over whole: no copy of the message.
        inboxBuffer_.emplace(inbox_);
        ws_->async_read(*inboxBuffer_, [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
            if (ec) return self->Finish(ec);
            std::string text = std::move(self->inbox_);
            self->inbox_ = std::string();
            self->Notify([&](Callbacks& c) {
                if (c.onMessage) c.onMessage(std::move(text));
            });
            self->ReadNext();
        });
    }

    void WriteNext() {
        ws_->async_write(net::buffer(outbox_.front()), [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
            self->outbox_.pop_front();
            if (ec) {
                self->outbox_.clear();
                return;  // the pending read reports the broken connection
            }
            if (self->closeAfterWrite_) {
                self->outbox_.clear();
                return self->SendClose();
            }
            if (!self->outbox_.empty()) self->WriteNext();
        });
    }

    void BeginClose() {
        const State state = GetState();
        if (state == State::Closed || state == State::Closing) return;
        state_.store(State::Closing, std::memory_order_release);
        if (state == State::Connecting) {
            resolver_.cancel();
            deadline_.cancel();
            if (ws_) beast::get_lowest_layer(*ws_).cancel();
            return;
        }
        if (!outbox_.empty())
            closeAfterWrite_ = true;
        else
            SendClose();
    }

    void SendClose() {
        ws_->async_close(websocket::close_code::normal, [self = this->shared_from_this()](beast::error_code) {
            // The read loop ends with the close and reports it.
        });
    }

    bool Abandoned() const { return GetState() != State::Connecting; }

    void Fail(beast::error_code ec, const std::string& step) {
        std::string message;
        if (timedOut_)
            message = "connect to " + url_.host + ":" + url_.port + " timed out";
        else if (GetState() == State::Closing)
            message.clear();  // abandoned on purpose
        else
            message = step + (ec ? ": " + ec.message() : std::string());
        deadline_.cancel();
        state_.store(State::Closed, std::memory_order_release);
        Notify([&](Callbacks& c) {
            if (!message.empty() && c.onError) c.onError(message);
            if (c.onClose) c.onClose(kAbnormalClosure);
        });
    }

    void Finish(beast::error_code ec) {
        const bool closedCleanly = ec == websocket::error::closed;
        const bool wanted = GetState() == State::Closing;
        const int code = closedCleanly ? static_cast<int>(ws_->reason().code) : kAbnormalClosure;
        state_.store(State::Closed, std::memory_order_release);
        beast::error_code ignored;
        beast::get_lowest_layer(*ws_).socket().close(ignored);
        Notify([&](Callbacks& c) {
            if (!closedCleanly && !wanted && c.onError) c.onError(ec.message());
            if (c.onClose) c.onClose(code);
        });
    }

    WebSocketUrl url_;
    Options options_;
    std::mutex callbacksMutex_;
    Callbacks callbacks_;
    tcp::resolver resolver_;
    net::steady_timer deadline_;
    static constexpr bool kSecure = std::is_same_v<Stream, websocket::stream<beast::ssl_stream<beast::tcp_stream>>>;
    std::optional<Stream> ws_;
    std::string inbox_;
    std::optional<net::dynamic_string_buffer<char, std::char_traits<char>, std::allocator<char>>> inboxBuffer_;
    std::deque<std::string> outbox_;
    bool closeAfterWrite_ = false;
    bool timedOut_ = false;
};

using PlainStream = websocket::stream<beast::tcp_stream>;
using TlsStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

/// Stands for an address that cannot be used; it fails as soon as it is asked to connect.
class RefusedClient final : public WebSocketClient, public std::enable_shared_from_this<RefusedClient> {
public:
    RefusedClient(std::string reason, Callbacks callbacks) : reason_(std::move(reason)), callbacks_(std::move(callbacks)) {}
    void Connect() override {
        net::post(NetworkIo::Get().context(), [self = shared_from_this()] {
            self->state_.store(State::Closed, std::memory_order_release);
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

std::shared_ptr<WebSocketClient> WebSocketClient::Create(const std::string& url, Callbacks callbacks, Options options) {
    auto parsed = WebSocketUrl::Parse(url);
    if (!parsed)
        return std::make_shared<RefusedClient>("not a ws:// or wss:// address: " + url, std::move(callbacks));
    if (parsed->secure) return std::make_shared<Session<TlsStream>>(std::move(*parsed), std::move(callbacks), options);
    return std::make_shared<Session<PlainStream>>(std::move(*parsed), std::move(callbacks), options);
}
