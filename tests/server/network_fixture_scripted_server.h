/** @file network_fixture_scripted_server.h A WebSocket server whose answers the test writes, and the log of frames a server saw. */
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace testing_support {

/// Frames a server has seen, in order, safe to read while it runs.
class FrameLog {
public:
    void Add(const std::string& frame) {
        std::lock_guard lock(mutex_);
        frames_.push_back(frame);
    }
    std::vector<std::string> Frames() const {
        std::lock_guard lock(mutex_);
        return frames_;
    }
    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        return frames_.size();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> frames_;
};

/// One connection of a scripted server; every call is carried out on the server's thread.
class ScriptedConnection {
public:
    virtual ~ScriptedConnection() = default;
    virtual void Send(std::string text) = 0;
    /// The message in two WebSocket frames, the second after a pause.
    virtual void SendInTwoFrames(std::string text, std::chrono::milliseconds pause) = 0;
    /// The first half of the message's frames, then the connection drops.
    virtual void SendHalfThenDrop(std::string text) = 0;
    virtual void Drop() = 0;
};

/// A WebSocket server whose answers the test writes: `reply` runs on the server's thread for
/// every frame received.
class ScriptedServer {
public:
    using Reply = std::function<void(const std::shared_ptr<ScriptedConnection>&, const std::string& frame)>;
    explicit ScriptedServer(Reply reply);
    ~ScriptedServer();
    std::string Url() const;
    FrameLog& frames() { return frames_; }
    /// Runs the action on the server's thread.
    void Post(std::function<void()> action);

private:
    struct Impl;
    FrameLog frames_;
    std::unique_ptr<Impl> impl_;
};

/// A loopback port where nothing listens.
std::uint16_t ClosedPort();

}  // namespace testing_support
