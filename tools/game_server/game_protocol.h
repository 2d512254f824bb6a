/** @file game_protocol.h The game server's answers: one JSON object in, one JSON object out. */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game_store.h"

namespace game_server {

/// What the server knows of one connection.
struct Connection {
    std::string authenticatedUid;
};

/// Answers one frame. Never throws: a frame that is not a request, an unknown "@type", missing or
/// mistyped members and store failures become an answer with "@status" 1, an "@error" text and
/// the request's "@rid" (null when the frame had none).
std::string Answer(const std::string& frame, Connection& connection, GameStore& store, std::int64_t now);

}  // namespace game_server
