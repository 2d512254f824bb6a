/** @file network_requests.cpp Fixed types and services of the requests and their members' JSON form. */
#include "server/network_requests.h"

using nlohmann::json;

namespace {
// Gives each request its fixed type, service and need for authentication, and writes its members
// as JSON. Request::ToJson writes the envelope and then calls WriteMembers; board requests start
// theirs with the members of TopRequestBase. FillVersion puts the API version in place of each
// "{0}", so "config_{0}" with version "1" becomes "config_1"; its search resumes after the
// inserted text, so a version containing "{0}" cannot make it loop.
std::string FillVersion(std::string pattern, const std::string& apiVersion) {
    for (auto at = pattern.find("{0}"); at != std::string::npos; at = pattern.find("{0}", at + apiVersion.size()))
        pattern.replace(at, 3, apiVersion);
    return pattern;
}
}  // namespace

RequestAuth::RequestAuth(std::optional<std::string> playerId, std::optional<std::string> socialId,
                         SocialNetworkType socialNetwork)
    : Request("AuthRequest", "auth", false), uid(std::move(playerId)) {
    // The account id and its network are set together or not at all, so an empty id does not go
    // out paired with a network.
    if (socialId && !socialId->empty()) {
        sn_uid = std::move(socialId);
        sn_id = static_cast<std::int64_t>(socialNetwork);
    }
}

void RequestAuth::WriteMembers(json& j) const {
    // An absent uid is written as null, not left out, so the key is present in each auth request.
    NetworkJson::Write(j, "uid", uid);
    NetworkJson::Write(j, "sn_uid", sn_uid);
    j["sn_id"] = sn_id;
}

// Needs no login, so parameters can be fetched before any authentication. Names without "{0}",
// such as "game_version", pass through unchanged.
RequestGetParameters::RequestGetParameters(const std::string& apiVersion, const std::vector<std::string>& patterns)
    : Request("GetGameParamsRequest", "admin", false) {
    params.reserve(patterns.size());
    for (const auto& pattern : patterns) params.push_back(FillVersion(pattern, apiVersion));
}

void RequestGetParameters::WriteMembers(json& j) const { j["params"] = params; }

// Without a user id the request still carries "uid", as null.
RequestGetPlayerParam::RequestGetPlayerParam(std::vector<std::string> keys_)
    : RequestGetPlayerParam(std::nullopt, std::move(keys_)) {}

RequestGetPlayerParam::RequestGetPlayerParam(std::optional<std::string> userId, std::vector<std::string> keys_)
    : Request("GetSlotRequest", "slot", true), keys(std::move(keys_)), uid(std::move(userId)) {}

void RequestGetPlayerParam::WriteMembers(json& j) const {
    j["keys"] = keys;
    NetworkJson::Write(j, "uid", uid);
}

// The values are sent as given, with no check of their shape here.
RequestSetPlayerParam::RequestSetPlayerParam(json values)
    : Request("SetSlotRequest", "slot", true), params(std::move(values)) {}

void RequestSetPlayerParam::WriteMembers(json& j) const { j["params"] = params; }

// The metric is not an argument, so it is sent with whatever value it holds when the request is
// serialised.
TopRequestBase::TopRequestBase(std::string type_, std::string service_, bool authenticationRequired,
                               std::string boardId, std::int64_t origin_)
    : Request(std::move(type_), std::move(service_), authenticationRequired), id(std::move(boardId)), origin(origin_) {}

void TopRequestBase::WriteMembers(json& j) const {
    j["id"] = id;
    j["origin"] = origin;
    j["metric"] = metric;
}

// Passes false for authentication, so SendHead sends it without a login, unlike the other board
// requests that pass true.
RequestTopMatchmaking::RequestTopMatchmaking(std::string boardId, std::int64_t origin_, std::int64_t value_,
                                             bool ascending_)
    : TopRequestBase("ChampionshipMMRequest", "championship_mm", false, std::move(boardId), origin_),
      value(value_),
      ascending(ascending_) {}

void RequestTopMatchmaking::WriteMembers(json& j) const {
    // The base call is needed for the board id, origin and metric; an override without it would
    // send none of them.
    TopRequestBase::WriteMembers(j);
    j["value"] = value;
    j["ascending"] = ascending;
    NetworkJson::Write(j, "exclude_uid", exclude_uid);
}

// Takes the minimum before the maximum, though the members are set the other way round; both are
// plain integers, so swapped arguments would compile.
RequestTopMatchmakingRandom::RequestTopMatchmakingRandom(std::string boardId, std::int64_t origin_,
                                                         std::int64_t minimum, std::int64_t maximum, bool ascending_,
                                                         std::int64_t count_)
    : TopRequestBase("ChampionshipMMRangeRequest", "championship_mm", false, std::move(boardId), origin_),
      count(count_),
      value_max(maximum),
      value_min(minimum),
      ascending(ascending_) {}

void RequestTopMatchmakingRandom::WriteMembers(json& j) const {
    TopRequestBase::WriteMembers(j);
    j["count"] = count;
    j["value_max"] = value_max;
    j["value_min"] = value_min;
    j["ascending"] = ascending;
    NetworkJson::Write(j, "exclude_uid", exclude_uid);
}

// Passes true, so in the queue this request can wait behind an internal authentication.
RequestTopPlayers::RequestTopPlayers(std::string boardId, std::int64_t origin_, bool ascending_, std::int64_t count_)
    : TopRequestBase("ChampionshipTopRequest", "championship", true, std::move(boardId), origin_),
      ascending(ascending_),
      count(count_) {}

void RequestTopPlayers::WriteMembers(json& j) const {
    TopRequestBase::WriteMembers(j);
    j["ascending"] = ascending;
    j["count"] = count;
}

// Board id and player id are both plain strings, so the compiler would not notice them swapped.
RequestTopPlayersHeavyData::RequestTopPlayersHeavyData(std::string boardId, std::string playerId,
                                                       std::int64_t origin_)
    : TopRequestBase("ChampionshipHeavyDataRequest", "championship", true, std::move(boardId), origin_),
      uid(std::move(playerId)) {}

void RequestTopPlayersHeavyData::WriteMembers(json& j) const {
    TopRequestBase::WriteMembers(j);
    j["uid"] = uid;
}

// Both data arguments are finished texts; the light one comes first, and swapping them would also
// compile.
RequestTopPlayersUpdate::RequestTopPlayersUpdate(std::string boardId, std::int64_t origin_, std::string lightData,
                                                 std::string heavyData)
    : TopRequestBase("UpdateChampionshipRequest", "championship", true, std::move(boardId), origin_),
      light_data(std::move(lightData)),
      heavy_data(std::move(heavyData)) {}

void RequestTopPlayersUpdate::WriteMembers(json& j) const {
    TopRequestBase::WriteMembers(j);
    // The score has no constructor argument, so it has to be set before the request is sent.
    j["value"] = value;
    j["light_data"] = light_data;
    j["heavy_data"] = heavy_data;
}
