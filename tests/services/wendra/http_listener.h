/** @file http_listener.h A test's own HTTP server on 127.0.0.1: answers each request with the next canned answer. */
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

/// Runs only inside `Poll`, on the test's own thread: a test that polls it once a frame waits for
/// frames alone, however busy the machine.
class HttpListener {
public:
    struct Answer {
        int status = 200;
        std::string body;
    };
    struct Request {
        std::string target;
        std::string body;
    };
    /// A held listener keeps each answer back until `Release`, so a test can act while a request is
    /// surely still open: a client may otherwise finish the whole exchange within one poll.
    enum class Mode { answering, held };

    explicit HttpListener(std::vector<Answer> answers, Mode mode = Mode::answering)
        : answers_(answers.begin(), answers.end()),
          held_(mode == Mode::held),
          acceptor_(io_, {boost::asio::ip::make_address("127.0.0.1"), 0}) {
        Accept();
    }

    std::string Host() const { return "127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port()); }
    const std::vector<Request>& Requests() const { return requests_; }

    /// Runs what is ready: an accept, a read, an answer.
    void Poll() {
        io_.poll();
        io_.restart();
    }
    void Release() {
        held_ = false;
        if (auto waiting = std::move(waiting_)) Write(waiting);
    }

private:
    struct Exchange {
        explicit Exchange(boost::asio::io_context& io) : socket(io) {}
        boost::asio::ip::tcp::socket socket;
        boost::beast::flat_buffer buffer;
        boost::beast::http::request<boost::beast::http::string_body> request;
        boost::beast::http::response<boost::beast::http::string_body> response;
    };

    void Accept() {
        if (answers_.empty()) return;
        auto exchange = std::make_shared<Exchange>(io_);
        acceptor_.async_accept(exchange->socket, [this, exchange](boost::system::error_code ec) {
            if (ec) return;
            boost::beast::http::async_read(exchange->socket, exchange->buffer, exchange->request,
                                           [this, exchange](boost::system::error_code ec2, std::size_t) {
                                               if (ec2) return Accept();
                                               Read(exchange);
                                           });
        });
    }

    void Read(const std::shared_ptr<Exchange>& exchange) {
        requests_.push_back({std::string(exchange->request.target()), exchange->request.body()});
        const Answer answer = answers_.front();
        answers_.pop_front();
        exchange->response = {static_cast<boost::beast::http::status>(answer.status), 11};
        exchange->response.body() = answer.body;
        exchange->response.prepare_payload();
        if (held_) {
            waiting_ = exchange;
        } else {
            Write(exchange);
        }
    }

    void Write(const std::shared_ptr<Exchange>& exchange) {
        boost::beast::http::async_write(exchange->socket, exchange->response,
                                        [this, exchange](boost::system::error_code ec, std::size_t) {
                                            exchange->socket.shutdown(boost::asio::ip::tcp::socket::shutdown_both, ec);
                                            Accept();
                                        });
    }

    std::deque<Answer> answers_;
    std::vector<Request> requests_;
    bool held_;
    boost::asio::io_context io_;
    boost::asio::ip::tcp::acceptor acceptor_;
    std::shared_ptr<Exchange> waiting_;  // after `io_`: its socket closes first
};

}  // namespace testing_support
