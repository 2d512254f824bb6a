/** @file network_requests.h Every request record the game sends to the game server. */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/social_network_type.h"
#include "server/network_event.h"

/// "AuthRequest": signs the connection in as a player; an empty uid asks the server for a new one.
struct RequestAuth : Request {
    RequestAuth(std::optional<std::string> playerId, std::optional<std::string> socialId, SocialNetworkType socialNetwork);
    std::optional<std::string> uid;
    std::optional<std::string> sn_uid;
    std::int64_t sn_id = 0;

protected:
    void WriteMembers(nlohmann::json& j) const override;
};

/// "GetGameParamsRequest": named game parameters; with no names it only asks for the server time.
struct RequestGetParameters : Request {
    RequestGetParameters(const std::string& apiVersion, const std::vector<std::string>& patterns);
    std::vector<std::string> params;

protected:
    void WriteMembers(nlohmann::json& j) const override;
};

/// "GetSlotRequest": stored slot values of a player (the signed-in one when uid is none).
struct RequestGetPlayerParam : Request {
    explicit RequestGetPlayerParam(std::vector<std::string> keys);
    RequestGetPlayerParam(std::optional<std::string> userId, std::vector<std::string> keys);
    std::vector<std::string> keys;
    std::optional<std::string> uid;

protected:
    void WriteMembers(nlohmann::json& j) const override;
};

/// "SetSlotRequest": stores slot values of the signed-in player.
struct RequestSetPlayerParam : Request {
    explicit RequestSetPlayerParam(nlohmann::json values);
    nlohmann::json params = nlohmann::json::object();

protected:
    void WriteMembers(nlohmann::json& j) const override;
};

/// Fields every top-list request carries.
struct TopRequestBase : Request {
    std::string id;
    std::int64_t origin = 0;
    std::string metric = "default";

protected:
    TopRequestBase(std::string type, std::string service, bool authenticationRequired, std::string boardId,
                   std::int64_t origin);
    void WriteMembers(nlohmann::json& j) const override;
};

/// "ChampionshipMMRequest": rivals around the player's own value.
struct RequestTopMatchmaking : TopRequestBase {
    RequestTopMatchmaking(std::string boardId, std::int64_t origin, std::int64_t value, bool ascending);
    std::int64_t value = 0;
    bool ascending = false;
    std::optional<std::string> exclude_uid;

protected:
    void WriteMembers(nlohmann::json& j) const override;
};

/// "ChampionshipMMRangeRequest": rivals picked within a value range.
struct RequestTopMatchmakingRandom : TopRequestBase {
    RequestTopMatchmakingRandom(std::string boardId, std::int64_t origin, std::int64_t minimum, std::int64_t maximum,
                                bool ascending, std::int64_t count);
    std::int64_t count = 0;
    std::int64_t value_max = 0;
    std::int64_t value_min = 0;
    bool ascending = false;
    std::optional<std::string> exclude_uid;

protected:
    void WriteMembers(nlohmann::json& j) const override;
};

/// "ChampionshipTopRequest": the best entries of a board and the player's own.
struct RequestTopPlayers : TopRequestBase {
    RequestTopPlayers(std::string boardId, std::int64_t origin, bool ascending, std::int64_t count);
    bool ascending = false;
    std::int64_t count = 100;

protected:
    void WriteMembers(nlohmann::json& j) const override;
};

/// "ChampionshipHeavyDataRequest": the stored details of one entry.
struct RequestTopPlayersHeavyData : TopRequestBase {
    RequestTopPlayersHeavyData(std::string boardId, std::string playerId, std::int64_t origin);
    std::string uid;

protected:
    void WriteMembers(nlohmann::json& j) const override;
};

/// "UpdateChampionshipRequest": the player's score and entry texts on one board.
struct RequestTopPlayersUpdate : TopRequestBase {
    RequestTopPlayersUpdate(std::string boardId, std::int64_t origin, std::string lightData, std::string heavyData);
    std::int64_t value = 0;
    std::string light_data;
    std::string heavy_data;

protected:
    void WriteMembers(nlohmann::json& j) const override;
};
