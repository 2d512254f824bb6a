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
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <charconv>
#include <chrono>
#include <optional>
#include <string>
#include <type_traits>

namespace platform {

namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;
using error_code = beast::error_code;

// A stalled server must not keep a request open for the rest of the run.
constexpr std::chrono::seconds kTimeout{30};

struct HostPort {
    std::string name;
    std::string port;  // as the lookup takes it
    unsigned short number = 0;
};

std::optional<HostPort> Split(const std::string& host, const char* defaultPort) {
    const auto colon = host.rfind(':');
    const std::string port = colon == std::string::npos ? defaultPort : host.substr(colon + 1);
    int value = 0;
    const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (ec != std::errc{} || end != port.data() + port.size() || value <= 0 || value > 65535) return std::nullopt;
    return HostPort{host.substr(0, colon), port, static_cast<unsigned short>(value)};
}

class Refused final : public HttpClient {
public:
    explicit Refused(std::string error) { Finish(std::move(error)); }
    bool Poll() override { return true; }
};

/// One request's steps; `Stream` is a TCP stream or TLS over one.
template <typename Stream>
class PostRequest final : public HttpClient {
public:
    PostRequest(HostPort host, const std::string& target, std::string body)
        : host_(std::move(host)), resolver_(io_) {
        request_.method(http::verb::post);
        request_.target(target);
        request_.version(11);
        request_.set(http::field::host, host_.name);
        request_.set(http::field::content_type, "application/x-www-form-urlencoded");
        request_.set(http::field::connection, "close");
        request_.body() = std::move(body);
        request_.prepare_payload();
    }

    void Start() {
        if constexpr (kTls) {
            tls_.emplace(ssl::context::tls_client);
            tls_->set_default_verify_paths();
            tls_->set_verify_mode(ssl::verify_peer);
            stream_.emplace(io_, *tls_);
            if (!SSL_set_tlsext_host_name(stream_->native_handle(), host_.name.c_str()))
                return Fail(error_code(static_cast<int>(::ERR_get_error()), net::error::get_ssl_category()));
            stream_->set_verify_callback(ssl::host_name_verification(host_.name));
        } else {
            stream_.emplace(io_);
        }
        Layer().expires_after(kTimeout);
        // An address needs no lookup, and the lookup's own thread would be the one step not run
        // by `Poll`.
        error_code notAnAddress;
        const net::ip::address address = net::ip::make_address(host_.name, notAnAddress);
        if (!notAnAddress) {
            const tcp::endpoint endpoint(address, host_.number);
            Layer().async_connect(endpoint, [this](error_code ec) { Connected(ec); });
            return;
        }
        resolver_.async_resolve(host_.name, host_.port, [this](error_code ec, tcp::resolver::results_type found) {
            if (ec) return Fail(ec);
            Layer().expires_after(kTimeout);
            Layer().async_connect(found, [this](error_code ec2, const tcp::endpoint&) { Connected(ec2); });
        });
    }

    bool Poll() override {
        if (!Done()) {
            io_.poll();
            io_.restart();
        }
        return Done();
    }

private:
    static constexpr bool kTls = !std::is_same_v<Stream, beast::tcp_stream>;

    beast::tcp_stream& Layer() {
        if constexpr (kTls) return beast::get_lowest_layer(*stream_);
        else return *stream_;
    }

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

    void Send() {
        Layer().expires_after(kTimeout);
        http::async_write(*stream_, request_, [this](error_code ec, std::size_t) {
            if (ec) return Fail(ec);
            http::async_read(*stream_, buffer_, response_, [this](error_code ec2, std::size_t) {
                if (ec2) return Fail(ec2);
                Finish(std::to_string(response_.result_int()), std::move(response_.body()));
                error_code ignored;
                Layer().socket().shutdown(tcp::socket::shutdown_both, ignored);
            });
        });
    }

    void Fail(error_code ec) {
        if (!Done()) Finish(ec.message());
    }

    HostPort host_;
    net::io_context io_;
    tcp::resolver resolver_;
    std::optional<ssl::context> tls_;
    std::optional<Stream> stream_;
    http::request<http::string_body> request_;
    http::response<http::string_body> response_;
    beast::flat_buffer buffer_;
};

}  // namespace

bool HttpClient::IsLoopback(const std::string& hostName) {
    return hostName == "127.0.0.1" || hostName == "localhost";
}

std::unique_ptr<HttpClient> HttpClient::Post(const std::string& host, const std::string& target, std::string body) {
    if (host.empty()) return std::make_unique<Refused>("no host");
    const auto plain = Split(host, "80");
    if (!plain || plain->name.empty()) return std::make_unique<Refused>("bad host: " + host);
    if (IsLoopback(plain->name)) {
        auto post = std::make_unique<PostRequest<beast::tcp_stream>>(*plain, target, std::move(body));
        post->Start();
        return post;
    }
    auto secure = Split(host, "443");
    auto post = std::make_unique<PostRequest<beast::ssl_stream<beast::tcp_stream>>>(*secure, target, std::move(body));
    post->Start();
    return post;
}

}  // namespace platform
