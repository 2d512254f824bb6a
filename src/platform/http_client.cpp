/** @file http_client.cpp HTTP POST over Beast, plain towards the loopback and TLS elsewhere. */
#include "platform/http_client.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/error.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <charconv>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

namespace platform {

namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;
using error_code = beast::error_code;

// A stalled server or resolver must not keep a request open for the rest of the run: one deadline
// from the start to the end of the read.
constexpr std::chrono::seconds kTimeout{30};
// Only the promotion and statistics answers come this way, each a few kilobytes.
constexpr std::uint64_t kBodyLimit = 1024 * 1024;

// A host split for its three uses: `name` and `port` for the lookup, `number` for connecting
// straight to an address, and `defaultPort` for leaving the port out of the Host header.
struct HostPort {
    std::string name;
    std::string port;  // as the lookup takes it
    unsigned short number = 0;
    bool defaultPort = true;
};

// With a default of "443", "example.org:8443" gives the name "example.org", number 8443 and
// `defaultPort` false. Without a colon the whole text is the name. A written ":443" counts as the
// default too, since the port texts are compared.
std::optional<HostPort> Split(const std::string& host, const char* defaultPort) {
    const auto colon = host.rfind(':');
    const std::string port = colon == std::string::npos ? defaultPort : host.substr(colon + 1);
    int value = 0;
    const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
    // The end check turns down "80x", which would otherwise parse as 80; an empty port, as in
    // "example.org:", fails to parse. The range check keeps the cast to 16 bits exact.
    if (ec != std::errc{} || end != port.data() + port.size() || value <= 0 || value > 65535) return std::nullopt;
    return HostPort{host.substr(0, colon), port, static_cast<unsigned short>(value), port == defaultPort};
}

// A lookup on a thread of its own that nobody waits for: a resolver that never answers keeps only
// that thread, never the request's owner (asio's own lookup thread is joined when its owner goes).
struct Lookup {
    // Guards the three fields below, which the lookup thread writes and the polling thread reads.
    std::mutex mutex;
    bool done = false;
    error_code error;
    std::vector<tcp::endpoint> endpoints;

    static std::shared_ptr<Lookup> Start(const std::string& name, const std::string& port) {
        auto lookup = std::make_shared<Lookup>();
        // The thread holds its own share of the `Lookup` and copies of both texts, so it can
        // finish and store its result even after the request was destroyed.
        std::thread([lookup, name, port] {
            net::io_context io;
            tcp::resolver resolver(io);
            error_code ec;
            const auto found = resolver.resolve(name, port, ec);
            // Taken only after `resolve` has returned, so a poll that wants the lock never waits
            // for the resolver.
            std::lock_guard lock(lookup->mutex);
            lookup->error = ec;
            for (const auto& entry : found) lookup->endpoints.push_back(entry.endpoint());
            lookup->done = true;
        }).detach();
        return lookup;
    }
};

// A request that failed before it began: it is finished in its constructor, so the caller handles
// it like any other.
class Refused final : public HttpClient {
public:
    explicit Refused(std::string error) { Finish(std::move(error)); }
    bool Poll() override { return true; }
};

/// One request's steps; `Stream` is a TCP stream or TLS over one.
template <typename Stream>
class PostRequest final : public HttpClient {
public:
    PostRequest(HostPort host, const std::string& target, std::string body, Clock clock)
        : host_(std::move(host)), clock_(std::move(clock)) {
        request_.method(http::verb::post);
        request_.target(target);
        request_.version(11);
        // Reads `host_`, as the parameter has been moved from by now.
        request_.set(http::field::host, host_.defaultPort ? host_.name : host_.name + ":" + host_.port);
        request_.set(http::field::content_type, "application/x-www-form-urlencoded");
        request_.set(http::field::connection, "close");
        request_.body() = std::move(body);
        // Derives Content-Length from the body, so it must come after the body is set.
        request_.prepare_payload();
        // Also bounds an answer that states no length, which the check in `Send` cannot see.
        parser_.body_limit(kBodyLimit);
    }

    // Begins the connection or the lookup; called once, before the first `Poll`. The handlers
    // capture `this` and run only inside `io_.poll()`, so the object must stay where it is.
    void Start() {
        if constexpr (kTls) {
            tls_.emplace(ssl::context::tls_client);
            tls_->set_default_verify_paths();
            tls_->set_verify_mode(ssl::verify_peer);
            // The stream takes over the context's settings when it is made, so the verify mode has
            // to be set before this.
            stream_.emplace(io_, *tls_);
            // Names the host in the handshake, so that a server with several hosts can choose the
            // matching certificate.
            if (!SSL_set_tlsext_host_name(stream_->native_handle(), host_.name.c_str()))
                return Fail(error_code(static_cast<int>(::ERR_get_error()), net::error::get_ssl_category()));
            // Without this, a valid certificate issued for another host would pass.
            stream_->set_verify_callback(ssl::host_name_verification(host_.name));
        } else {
            stream_.emplace(io_);
        }
        deadline_ = Now() + kTimeout;
        // An address needs no lookup, and the lookup's own thread would be the one step not run
        // by `Poll`.
        error_code notAnAddress;
        const net::ip::address address = net::ip::make_address(host_.name, notAnAddress);
        if (!notAnAddress) {
            const tcp::endpoint endpoint(address, host_.number);
            Layer().async_connect(endpoint, [this](error_code ec) { Connected(ec); });
            return;
        }
        lookup_ = Lookup::Start(host_.name, host_.port);
    }

    bool Poll() override {
        if (Done()) return true;
        // The deadline is tested here and not by a timer, and before any ready work: a poll at
        // exactly 30 s fails the request even if its answer has just arrived.
        if (Now() >= deadline_) {
            error_code ignored;
            // Closing cancels the pending operation. Its handler stays queued and does not run, as
            // later polls return at `Done()`.
            Layer().socket().close(ignored);
            Fail(beast::error::timeout);
            return true;
        }
        if (lookup_) TakeLookup();
        io_.poll();
        // `poll` leaves the context stopped when it runs out of work, as it does during a lookup;
        // without the restart the next poll would run nothing.
        io_.restart();
        return Done();
    }

private:
    static constexpr bool kTls = !std::is_same_v<Stream, beast::tcp_stream>;

    std::chrono::steady_clock::time_point Now() const { return clock_ ? clock_() : std::chrono::steady_clock::now(); }

    // Moves on from the lookup to the connection once the thread has reported; until then it
    // returns at once and the next poll asks again.
    void TakeLookup() {
        std::unique_lock lock(lookup_->mutex);
        if (!lookup_->done) return;
        const error_code ec = lookup_->error;
        const std::vector<tcp::endpoint> endpoints = std::move(lookup_->endpoints);
        // The mutex lives inside the lookup, which `reset` may destroy, so it must be released
        // first.
        lock.unlock();
        lookup_.reset();
        if (ec) return Fail(ec);
        if (endpoints.empty()) return Fail(net::error::host_not_found);
        // Tries the addresses in turn until one accepts the connection.
        Layer().async_connect(endpoints, [this](error_code ec2, const tcp::endpoint&) { Connected(ec2); });
    }

    // The TCP stream at the bottom, so connecting, closing and shutting down are written once for
    // both kinds of stream.
    beast::tcp_stream& Layer() {
        if constexpr (kTls) return beast::get_lowest_layer(*stream_);
        else return *stream_;
    }

    // With TLS the request is sent only after the handshake, so a failed certificate check ends it
    // before any of its bytes leave.
    void Connected(error_code ec) {
        if (ec) return Fail(ec);
        if constexpr (kTls) {
            stream_->async_handshake(ssl::stream_base::client, [this](error_code ec2) {
                if (ec2) return Fail(ec2);
                Send();
            });
        } else {
            Send();
        }
    }

    // The request, buffer and parser are members because these operations still use them after
    // `Send` has returned.
    void Send() {
        http::async_write(*stream_, request_, [this](error_code ec, std::size_t) {
            if (ec) return Fail(ec);
            // The parser's own limit lets a stated length through when it reads header and body in
            // one go, so the header is read alone and its length checked here.
            http::async_read_header(*stream_, buffer_, parser_, [this](error_code ec2, std::size_t) {
                if (ec2) return Fail(ec2);
                // A stated length of exactly 1,048,576 bytes passes; one more is refused before
                // the body is read.
                if (const auto length = parser_.content_length(); length && *length > kBodyLimit)
                    return Fail(http::error::body_limit);
                // Must go on with the same buffer, which may already hold body bytes that arrived
                // with the header.
                http::async_read(*stream_, buffer_, parser_, [this](error_code ec3, std::size_t) {
                    if (ec3) return Fail(ec3);
                    auto& response = parser_.get();
                    // Any status counts as an answer: a 404 finishes with "404" and its body, not
                    // through `Fail`.
                    Finish(std::to_string(response.result_int()), std::move(response.body()));
                    error_code ignored;
                    Layer().socket().shutdown(tcp::socket::shutdown_both, ignored);
                });
            });
        });
    }

    // The guard keeps the first outcome if an error follows it.
    void Fail(error_code ec) {
        if (!Done()) Finish(ec.message());
    }

    HostPort host_;
    Clock clock_;
    std::chrono::steady_clock::time_point deadline_;
    // Declared before `stream_`, as is `tls_`, so that both outlive the stream that uses them.
    net::io_context io_;
    std::shared_ptr<Lookup> lookup_;
    std::optional<ssl::context> tls_;
    std::optional<Stream> stream_;
    http::request<http::string_body> request_;
    http::response_parser<http::string_body> parser_;
    beast::flat_buffer buffer_;
};

}  // namespace

bool HttpClient::IsLoopback(const std::string& hostName) {
    return hostName == "127.0.0.1" || hostName == "localhost";
}

std::unique_ptr<HttpClient> HttpClient::Post(const std::string& host, const std::string& target, std::string body,
                                             Clock clock) {
    if (host.empty()) return std::make_unique<Refused>("no host");
    // This first split serves to find the name, which decides the scheme and so the default port.
    const auto plain = Split(host, "80");
    if (!plain || plain->name.empty()) return std::make_unique<Refused>("bad host: " + host);
    if (IsLoopback(plain->name)) {
        auto post = std::make_unique<PostRequest<beast::tcp_stream>>(*plain, target, std::move(body), std::move(clock));
        post->Start();
        return post;
    }
    // Split again so that the default is 443. It cannot fail here: a port written in `host` has
    // already passed, and "443" is valid. "example.org:80" now counts as a port of its own and is
    // sent in the Host header.
    auto secure = Split(host, "443");
    auto post = std::make_unique<PostRequest<beast::ssl_stream<beast::tcp_stream>>>(*secure, target, std::move(body),
                                                                                     std::move(clock));
    post->Start();
    return post;
}

}  // namespace platform
