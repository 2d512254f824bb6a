/** @file game_server.h The project's own game server: WebSocket sessions on one I/O thread over the store. */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace game_server {

struct ServerOptions {
    std::string address = "127.0.0.1";
    /// 0 takes any free port; `GameServer::Port` tells which.
    std::uint16_t port = 0;
    std::string database = "game_server.sqlite";
    /// Game parameters stored at start ("game_version", "config_version_1", ...).
    std::map<std::string, std::string> params;
    std::size_t maxMessageBytes = 32u << 20;
    /// Sees every frame received, on the server's thread (tests watch the traffic with it).
    std::function<void(const std::string& frame)> onFrame;
};

/// Serves many connections at once on one thread; each frame is answered in order of arrival.
class GameServer {
public:
    explicit GameServer(ServerOptions options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    /// Opens the store and starts listening; throws on failure.
    void Start();
    /// Drops every connection at once (no closing handshake) and stops.
    void Stop();
    /// Blocks until stopped (by Stop or a signal the caller wires to it).
    void Wait();
    std::uint16_t Port() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace game_server
