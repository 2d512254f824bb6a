/** @file http_client_test.cpp The HTTP client against a listener of the test's own: TLS checks, loopback, Host, deadline, body cap. */
#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/http_client.h"
#include "test_certificates.h"

namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;
using platform::HttpClient;
namespace certificates = testing_support::certificates;

// Runs the HTTP client against a small server in the same process and thread, so no outside
// network or second thread is needed. The server accepts one connection, records the Host header
// of the request and answers or stays silent. Neither side moves by itself: a loop polls both in
// turn until the client is done or a given condition holds. Tests then compare the client's status
// and body with what the server saw, which tells a refused connection from a request that was
// sent.
struct Identity {
    const char* certificate;
    const char* key;
};

/// Accepts one request on its address, plain or with the given TLS identity, and answers it with
/// `body` unless held. Runs only inside `Poll`, on the test's thread.
class Listener {
public:
    // Port 0 lets the system pick a free port, which Host reads back. The handlers capture `this`
    // and refer to members, so the listener must stay where it is while work is pending.
    Listener(const char* address, std::optional<Identity> identity, std::string body, bool held = false)
        : body_(std::move(body)), held_(held), acceptor_(io_, {net::ip::make_address(address), 0}) {
        if (identity) {
            tls_.emplace(ssl::context::tls_server);
            tls_->use_certificate_chain(net::buffer(std::string_view(identity->certificate)));
            tls_->use_private_key(net::buffer(std::string_view(identity->key)), ssl::context::pem);
        }
        // Accepts once and is not armed again, so each request in the tests gets a listener of its
        // own.
        acceptor_.async_accept([this](beast::error_code ec, tcp::socket socket) {
            if (ec) return;
            if (tls_) {
                secure_.emplace(std::move(socket), *tls_);
                secure_->async_handshake(ssl::stream_base::server, [this](beast::error_code ec2) {
                    if (!ec2) Read(*secure_);
                });
            } else {
                plain_.emplace(std::move(socket));
                Read(*plain_);
            }
        });
    }

    std::string Host(const std::string& address) const {
        return address + ":" + std::to_string(acceptor_.local_endpoint().port());
    }
    /// The Host header of each request read whole.
    const std::vector<std::string>& HostHeaders() const { return hosts_; }

    void Poll() {
        // Runs the handlers that are ready and returns without blocking. An io_context that runs
        // out of work is marked stopped, and without the restart later polls would do nothing.
        io_.poll();
        io_.restart();
    }

private:
    // Serves plain and TLS streams with the same code. The buffer, request and response are
    // members because the asynchronous calls use them after this function has returned.
    template <class Stream>
    void Read(Stream& stream) {
        http::async_read(stream, buffer_, request_, [this, &stream](beast::error_code ec, std::size_t) {
            if (ec) return beast::get_lowest_layer(stream).close();  // a hello in TLS is no request
            // Recorded before the held check, so a test can wait for the request to arrive even
            // when no answer will follow.
            hosts_.emplace_back(request_[http::field::host]);
            if (held_) return;
            response_ = {http::status::ok, 11};
            response_.body() = body_;
            // Sets Content-Length from the body. The connection is not closed after the write, so
            // this length is what tells the client where the answer ends.
            response_.prepare_payload();
            http::async_write(stream, response_, [](beast::error_code, std::size_t) {});
        });
    }

    std::string body_;
    bool held_;
    std::vector<std::string> hosts_;
    // Declared before the acceptor and the streams, which are built on it; members are destroyed
    // in reverse order, so it also outlasts them.
    net::io_context io_;
    tcp::acceptor acceptor_;
    std::optional<ssl::context> tls_;
    std::optional<beast::tcp_stream> plain_;
    std::optional<beast::ssl_stream<beast::tcp_stream>> secure_;
    beast::flat_buffer buffer_;
    http::request<http::string_body> request_;
    http::response<http::string_body> response_;
};

/// Both sides run until the request is done or `until` holds.
template <class Until>
bool Exchange(Listener& listener, HttpClient& client, Until until) {
    // A safety net against a hang, never the condition the test waits for.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!client.Done() && !until()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        listener.Poll();
        client.Poll();
    }
    return true;
}
// Waits for the client alone, as the condition never holds.
bool Exchange(Listener& listener, HttpClient& client) {
    return Exchange(listener, client, [] { return false; });
}

/// Trusts the test authority alone while it lives, through the variable the TLS library reads.
class HttpClientTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side from overwriting or removing
        // each other's file.
        authority_ = std::filesystem::temp_directory_path() / ("nightlane_test_authority_" + std::to_string(::getpid()) + ".pem");
        // The temporary stream is closed at the end of this statement, so the whole certificate is
        // on disk before a client reads it.
        std::ofstream(authority_) << certificates::kAuthority;
        // Copied into a string because the pointer from getenv may no longer be valid after
        // setenv. An empty optional records that the variable was not set, so TearDown can unset
        // it again.
        if (const char* old = std::getenv("SSL_CERT_FILE")) previous_ = old;
        ::setenv("SSL_CERT_FILE", authority_.c_str(), 1);
    }
    void TearDown() override {
        if (previous_) ::setenv("SSL_CERT_FILE", previous_->c_str(), 1);
        else ::unsetenv("SSL_CERT_FILE");
        std::filesystem::remove(authority_);
    }

    std::filesystem::path authority_;
    std::optional<std::string> previous_;
};

TEST_F(HttpClientTest, TlsIsReadOnlyFromAServerTheAuthorityVouchesForUnderItsOwnName) {
    struct Case {
        std::optional<Identity> identity;
        bool read;
        const char* what;
    };
    // The first case proves that the setup can succeed. Each of the others changes one thing: who
    // signed, for which host, or whether the server speaks TLS at all.
    const Case cases[] = {
        {Identity{certificates::kRight, certificates::kRightKey}, true, "signed for 127.0.0.2"},
        {Identity{certificates::kSelfSigned, certificates::kSelfSignedKey}, false, "signed by itself"},
        {Identity{certificates::kWrong, certificates::kWrongKey}, false, "signed for another host"},
        {std::nullopt, false, "plain HTTP off the loopback"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Listener listener("127.0.0.2", c.identity, "answer");
        auto client = HttpClient::Post(listener.Host("127.0.0.2"), "/t", "a=1");
        ASSERT_TRUE(Exchange(listener, *client));
        if (c.read) {
            EXPECT_EQ(client->Status(), "200");
            EXPECT_EQ(client->Body(), "answer");
            // The header holds the port as well, since the system's choice is not the standard
            // one.
            EXPECT_EQ(listener.HostHeaders(), std::vector<std::string>{listener.Host("127.0.0.2")});
        } else {
            EXPECT_NE(client->Status(), "200");
            EXPECT_EQ(client->Body(), "");
            // A bad status alone could also come from a failed answer. An empty list shows that
            // the client stopped before the server could read a request.
            EXPECT_TRUE(listener.HostHeaders().empty()) << "the request was sent";
        }
    }
}

TEST_F(HttpClientTest, APortOtherThanTheSchemesOwnIsSentInTheHostHeader) {
    Listener listener("127.0.0.1", std::nullopt, "ok");
    auto client = HttpClient::Post(listener.Host("localhost"), "/t", "");
    ASSERT_TRUE(Exchange(listener, *client));
    EXPECT_EQ(client->Status(), "200");
    EXPECT_EQ(listener.HostHeaders(), std::vector<std::string>{listener.Host("localhost")});
}

TEST_F(HttpClientTest, ABodyOfMoreThanOneMegabyteIsRefused) {
    constexpr std::size_t kLimit = 1024 * 1024;
    // Tests both sides of the limit: 1048576 bytes pass and 1048577 are refused, with none of the
    // partial body handed out.
    for (const std::size_t size : {kLimit, kLimit + 1}) {
        Listener listener("127.0.0.1", std::nullopt, std::string(size, 'x'));
        auto client = HttpClient::Post(listener.Host("127.0.0.1"), "/t", "");
        ASSERT_TRUE(Exchange(listener, *client));
        if (size == kLimit) {
            EXPECT_EQ(client->Status(), "200");
            EXPECT_EQ(client->Body().size(), kLimit);
        } else {
            EXPECT_EQ(client->Status(), "body limit exceeded");
            EXPECT_TRUE(client->Body().empty());
        }
    }
}

TEST_F(HttpClientTest, OneDeadlineOf30SecondsRunsFromTheStartToTheEndOfTheRead) {
    auto now = std::chrono::steady_clock::now();
    // The clock reads `now` by reference, so adding to it moves the client's time at once and the
    // test waits for no real seconds.
    const HttpClient::Clock clock = [&now] { return now; };
    {
        // The server has the request and says nothing.
        Listener listener("127.0.0.1", std::nullopt, "late", true);
        auto client = HttpClient::Post(listener.Host("127.0.0.1"), "/t", "", clock);
        // Stops as soon as the server has the whole request, which places the client in its wait
        // for the answer.
        ASSERT_TRUE(Exchange(listener, *client, [&] { return !listener.HostHeaders().empty(); }));
        now += std::chrono::seconds(29);
        listener.Poll();
        EXPECT_FALSE(client->Poll());
        // 29 seconds leave the request open and the 30th ends it, so reaching the deadline exactly
        // counts as a timeout.
        now += std::chrono::seconds(1);
        EXPECT_TRUE(client->Poll());
        EXPECT_EQ(client->Status(), "The socket was closed due to a timeout");
    }
    // A name's lookup counts against the same deadline: the request ends on time whether or not
    // the resolver ever answers.
    auto client = HttpClient::Post("nightlane-test.invalid:8443", "/t", "", clock);
    // The first poll comes when the 30 seconds have already passed, so the deadline must have been
    // set when the request was created.
    now += std::chrono::seconds(30);
    EXPECT_TRUE(client->Poll());
    EXPECT_EQ(client->Status(), "The socket was closed due to a timeout");
}

}  // namespace
