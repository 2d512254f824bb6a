/** @file network_responses.h Every answer record the game reads from the game server. */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/network_event.h"

/// One entry of a board.
struct ResponseTopData {
    std::string uid;
    std::int64_t place = 0;
    std::int64_t origin = 0;
    std::int64_t value = 0;
    std::string light_data;
    std::string heavy_data;
};
void to_json(nlohmann::json& j, const ResponseTopData& d);
void from_json(const nlohmann::json& j, ResponseTopData& d);

struct ResponseAuth : Response {
    std::string uid;
};
void to_json(nlohmann::json& j, const ResponseAuth& r);
void from_json(const nlohmann::json& j, ResponseAuth& r);

/// Each requested parameter name with its value as text.
struct ResponseGetParameters : Response {
    std::map<std::string, std::string> params;
};
void to_json(nlohmann::json& j, const ResponseGetParameters& r);
void from_json(const nlohmann::json& j, ResponseGetParameters& r);

/// Slot key to its stored value; a key never stored is missing.
struct ResponseGetPlayerParam : Response {
    std::map<std::string, nlohmann::json> params;
};
void to_json(nlohmann::json& j, const ResponseGetPlayerParam& r);
void from_json(const nlohmann::json& j, ResponseGetPlayerParam& r);

struct ResponseTopMatchmaking : Response {
    std::vector<ResponseTopData> opponents;
};
void to_json(nlohmann::json& j, const ResponseTopMatchmaking& r);
void from_json(const nlohmann::json& j, ResponseTopMatchmaking& r);

struct ResponseTopPlayers : Response {
    std::vector<ResponseTopData> top;
    std::optional<ResponseTopData> player;
};
void to_json(nlohmann::json& j, const ResponseTopPlayers& r);
void from_json(const nlohmann::json& j, ResponseTopPlayers& r);

struct ResponseTopPlayersHeavyData : Response {
    std::string heavy_data;
};
void to_json(nlohmann::json& j, const ResponseTopPlayersHeavyData& r);
void from_json(const nlohmann::json& j, ResponseTopPlayersHeavyData& r);
