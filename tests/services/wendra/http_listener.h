/** @file http_listener.h A test's own HTTP server on 127.0.0.1: answers each request with the next canned answer. */
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testing_support {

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
          acceptor_(io_, {boost::asio::ip::make_address("127.0.0.1"), 0}),
          thread_([this] { Serve(); }) {}
    ~HttpListener() {
        {
            std::lock_guard lock(mutex_);
            answers_.clear();
            held_ = false;
        }
        released_.notify_all();
        // Wakes an accept still waiting, which then finds no answer left.
        boost::asio::io_context wake;
        boost::asio::ip::tcp::socket socket(wake);
        boost::system::error_code ignored;
        socket.connect(acceptor_.local_endpoint(), ignored);
        thread_.join();
    }

    std::string Host() const { return "127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port()); }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            held_ = false;
        }
        released_.notify_all();
    }
    std::vector<Request> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    void Serve() {
        namespace http = boost::beast::http;
        for (;;) {
            Answer answer;
            {
                std::lock_guard lock(mutex_);
                if (answers_.empty()) return;
                answer = answers_.front();
                answers_.pop_front();
            }
            boost::system::error_code ec;
            boost::asio::ip::tcp::socket socket(io_);
            acceptor_.accept(socket, ec);
            if (ec) return;
            boost::beast::flat_buffer buffer;
            http::request<http::string_body> request;
            http::read(socket, buffer, request, ec);
            if (ec) continue;
            {
                std::unique_lock lock(mutex_);
                requests_.push_back({std::string(request.target()), request.body()});
                released_.wait(lock, [this] { return !held_; });
            }
            http::response<http::string_body> response{static_cast<http::status>(answer.status), 11};
            response.body() = answer.body;
            response.prepare_payload();
            http::write(socket, response, ec);
            socket.shutdown(boost::asio::ip::tcp::socket::shutdown_both, ec);
        }
    }

    mutable std::mutex mutex_;
    std::condition_variable released_;
    std::deque<Answer> answers_;
    bool held_;
    std::vector<Request> requests_;
    boost::asio::io_context io_;
    boost::asio::ip::tcp::acceptor acceptor_;
    std::thread thread_;
};

}  // namespace testing_support
