/** @file network_responses.cpp JSON form of the answer records. */
#include "server/network_responses.h"

using nlohmann::json;

namespace {
// Converts the answer records to and from JSON through to_json and from_json overloads that
// nlohmann::json finds by argument type. A derived record first hands its Response part to the
// base overload and then handles its own members. Lists go through ReadList, which leaves the
// target as it was when the key is missing or null and otherwise replaces it whole.
template <typename T>
void ReadList(const json& j, const char* key, std::vector<T>& list) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    list = it->get<std::vector<T>>();
}
}  // namespace

void to_json(json& j, const ResponseTopData& d) {
    j = json{{"uid", d.uid},         {"place", d.place},           {"origin", d.origin},
             {"value", d.value},     {"light_data", d.light_data}, {"heavy_data", d.heavy_data}};
}

void from_json(const json& j, ResponseTopData& d) {
    // One entry that is not an object, such as the 7 in a list of two good entries and 7, throws
    // here, and the exception leaves through ReadList and ends the conversion of the whole answer.
    if (!j.is_object()) throw json::type_error::create(302, "a board entry is a JSON object", &j);
    NetworkJson::Read(j, "uid", d.uid);
    NetworkJson::Read(j, "place", d.place);
    NetworkJson::Read(j, "origin", d.origin);
    NetworkJson::Read(j, "value", d.value);
    NetworkJson::Read(j, "light_data", d.light_data);
    NetworkJson::Read(j, "heavy_data", d.heavy_data);
}

void to_json(json& j, const ResponseAuth& r) {
    // The cast selects the Response overload; passing r itself would pick this same function and
    // recurse without end.
    to_json(j, static_cast<const Response&>(r));
    j["uid"] = r.uid;
}

void from_json(const json& j, ResponseAuth& r) {
    from_json(j, static_cast<Response&>(r));
    NetworkJson::Read(j, "uid", r.uid);
}

void to_json(json& j, const ResponseGetParameters& r) {
    to_json(j, static_cast<const Response&>(r));
    j["params"] = r.params;
}

void from_json(const json& j, ResponseGetParameters& r) {
    from_json(j, static_cast<Response&>(r));
    NetworkJson::Read(j, "params", r.params);
}

void to_json(json& j, const ResponseGetPlayerParam& r) {
    to_json(j, static_cast<const Response&>(r));
    j["params"] = r.params;
}

void from_json(const json& j, ResponseGetPlayerParam& r) {
    from_json(j, static_cast<Response&>(r));
    NetworkJson::Read(j, "params", r.params);
}

void to_json(json& j, const ResponseTopMatchmaking& r) {
    to_json(j, static_cast<const Response&>(r));
    j["opponents"] = r.opponents;
}

void from_json(const json& j, ResponseTopMatchmaking& r) {
    from_json(j, static_cast<Response&>(r));
    ReadList(j, "opponents", r.opponents);
}

void to_json(json& j, const ResponseTopPlayers& r) {
    to_json(j, static_cast<const Response&>(r));
    j["top"] = r.top;
    // An absent player is written as an explicit null, which from_json treats like a missing key.
    j["player"] = r.player ? json(*r.player) : json(nullptr);
}

void from_json(const json& j, ResponseTopPlayers& r) {
    from_json(j, static_cast<Response&>(r));
    ReadList(j, "top", r.top);
    // With no player in the JSON the optional keeps what it held, so a reused record would still
    // show its earlier player.
    if (auto it = j.find("player"); it != j.end() && !it->is_null()) r.player = it->get<ResponseTopData>();
}

void to_json(json& j, const ResponseTopPlayersHeavyData& r) {
    to_json(j, static_cast<const Response&>(r));
    j["heavy_data"] = r.heavy_data;
}

void from_json(const json& j, ResponseTopPlayersHeavyData& r) {
    from_json(j, static_cast<Response&>(r));
    NetworkJson::Read(j, "heavy_data", r.heavy_data);
}
