/** @file http_client.h One HTTP POST, stepped by its owner once a frame. */
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace platform {

/// HTTPS checked against the system's certificates and the host name; plain HTTP only towards
/// 127.0.0.1 or localhost (a test's own listener). Nothing runs between two `Poll` calls but a
/// host name's lookup (towards an address, no thread is involved); destroying the object abandons
/// the request, a lookup under way too. A request is given 30 s from its start to the end of the
/// answer, lookup included, and an answer's body at most 1 MB.
class HttpClient {
public:
    /// The time the deadline is measured in; the steady clock unless a test brings its own.
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    /// `host` may carry a port ("example.org:8443"), sent in the Host header unless it is the
    /// scheme's own; `target` begins with "/". A request that cannot start (no host, a bad port)
    /// is done at once with the error text as its status.
    static std::unique_ptr<HttpClient> Post(const std::string& host, const std::string& target, std::string body,
                                            Clock clock = {});

    virtual ~HttpClient() = default;
    /// Runs what is ready; true once the request is done.
    virtual bool Poll() = 0;
    bool Done() const { return done_; }
    /// The status code as decimal text, or the error's message when there was no answer.
    const std::string& Status() const { return status_; }
    const std::string& Body() const { return body_; }

    static bool IsLoopback(const std::string& hostName);

protected:
    void Finish(std::string status, std::string body = {}) {
        status_ = std::move(status);
        body_ = std::move(body);
        done_ = true;
    }

private:
    bool done_ = false;
    std::string status_;
    std::string body_;
};

}  // namespace platform
