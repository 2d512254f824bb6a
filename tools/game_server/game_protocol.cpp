/** @file game_protocol.cpp Request checks and the answer to each request type. */
#include "game_protocol.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

namespace game_server {
namespace {

using nlohmann::json;

// Turns one request frame into one JSON answer. Answer prepares a complete envelope, parses the
// frame and picks a handler by "@type"; the handler reads its fields through the typed readers,
// works on the store and adds its results. Readers and handlers refuse a request by throwing
// Refused, which Answer turns into a status and an error text. Auth records the player on the
// connection, and the slot, top, heavy data and update requests depend on that, while game
// parameters and matchmaking work without it.
constexpr std::int64_t kOk = 0;
constexpr std::int64_t kError = 1;
constexpr std::int64_t kPlayerNotFound = 2;
constexpr std::int64_t kMaxListLength = 1000;
constexpr std::int64_t kDefaultRivals = 3;

/// A request the server refuses, with the text sent back as "@error".
struct Refused {
    std::int64_t status;
    std::string error;
};

// A null value counts as missing. The returned reference points into the request, so it must not
// outlive it.
const json& Member(const json& request, const char* key) {
    auto it = request.find(key);
    if (it == request.end() || it->is_null()) throw Refused{kError, std::string("missing params: ") + key};
    return *it;
}

std::string Text(const json& request, const char* key) {
    const json& value = Member(request, key);
    if (!value.is_string()) throw Refused{kError, std::string(key) + " must be text"};
    return value.get<std::string>();
}

// Missing, null and "" all give empty text, so callers cannot tell them apart; a value of another
// type is still refused.
std::string OptionalText(const json& request, const char* key) {
    auto it = request.find(key);
    if (it == request.end() || it->is_null()) return {};
    if (!it->is_string()) throw Refused{kError, std::string(key) + " must be text"};
    return it->get<std::string>();
}

// Only JSON integers pass: 2.0 is stored as a floating-point number and is refused.
std::int64_t Integer(const json& request, const char* key) {
    const json& value = Member(request, key);
    if (!value.is_number_integer()) throw Refused{kError, std::string(key) + " must be an integer"};
    return value.get<std::int64_t>();
}

// The fallback stands in only for a missing or null value. One of the wrong type, such as "5" in
// quotes, is refused by Integer.
std::int64_t OptionalInteger(const json& request, const char* key, std::int64_t fallback) {
    auto it = request.find(key);
    if (it == request.end() || it->is_null()) return fallback;
    return Integer(request, key);
}

bool OptionalBool(const json& request, const char* key) {
    auto it = request.find(key);
    if (it == request.end() || it->is_null()) return false;
    if (!it->is_boolean()) throw Refused{kError, std::string(key) + " must be true or false"};
    return it->get<bool>();
}

// One item that is not text refuses the whole list, so callers never work on part of it.
std::vector<std::string> TextList(const json& request, const char* key) {
    const json& value = Member(request, key);
    if (!value.is_array()) throw Refused{kError, std::string(key) + " must be a list of texts"};
    std::vector<std::string> list;
    for (const auto& item : value) {
        if (!item.is_string()) throw Refused{kError, std::string(key) + " must be a list of texts"};
        list.push_back(item.get<std::string>());
    }
    return list;
}

// A count out of range is limited without an error: 5000 becomes 1000 and -3 becomes 0.
std::int64_t Count(const json& request, const char* key, std::int64_t fallback) {
    return std::clamp<std::int64_t>(OptionalInteger(request, key, fallback), 0, kMaxListLength);
}

// Serves as both the check and the lookup. The reference is to the connection's own string and
// follows any later change to it.
const std::string& SignedIn(const Connection& connection) {
    if (connection.authenticatedUid.empty()) throw Refused{kError, "not authenticated"};
    return connection.authenticatedUid;
}

json EntryJson(const BoardEntry& e) {
    return json{{"uid", e.uid},     {"place", e.place},           {"origin", e.origin},
                {"value", e.value}, {"light_data", e.light_data}, {"heavy_data", e.heavy_data}};
}

json EntriesJson(const std::vector<BoardEntry>& entries) {
    // Starts as an array so that no entries are sent as [] and not as null.
    json list = json::array();
    for (const auto& e : entries) list.push_back(EntryJson(e));
    return list;
}

// Signs in by uid if one is given, otherwise by social id, and creates a player when neither leads
// to one. Only an unknown uid is refused; an unknown social id gets a new player.
void Auth(const json& request, json& answer, Connection& connection, GameStore& store) {
    const std::string uid = OptionalText(request, "uid");
    const std::string socialId = OptionalText(request, "sn_uid");
    const std::int64_t network = OptionalInteger(request, "sn_id", 0);
    std::string signedIn;
    if (!uid.empty()) {
        if (!store.PlayerExists(uid)) {
            // An earlier sign-in on this connection ends here too, so later requests are not
            // answered for the previous player.
            connection.authenticatedUid.clear();
            throw Refused{kPlayerNotFound, "player id not found"};
        }
        signedIn = uid;
    } else if (!socialId.empty()) {
        signedIn = store.FindPlayerBySocial(network, socialId).value_or(std::string());
    }
    if (signedIn.empty()) signedIn = store.CreatePlayer();
    // Also runs after a sign-in by uid, which is how an existing player gets a social id attached.
    if (!socialId.empty()) store.BindSocial(signedIn, network, socialId);
    // Set after the store calls, so an exception from one of them leaves the connection's earlier
    // sign-in as it was.
    connection.authenticatedUid = signedIn;
    answer["uid"] = signedIn;
}

void GetGameParams(const json& request, json& answer, GameStore& store) {
    json params = json::object();
    // Names without a stored value are left out of the answer and are not an error.
    for (const auto& name : TextList(request, "params"))
        if (auto value = store.GetParam(name)) params[name] = *value;
    answer["params"] = params;
}

void GetSlot(const json& request, json& answer, Connection& connection, GameStore& store) {
    const std::string& self = SignedIn(connection);
    std::string uid = OptionalText(request, "uid");
    // A missing or empty uid means the player's own slots. A given one selects that player's
    // slots, though the caller must be signed in either way.
    if (uid.empty()) uid = self;
    json params = json::object();
    // SetSlot stores each value as JSON text, so it is parsed here to come back as the value that
    // was sent.
    for (const auto& key : TextList(request, "keys"))
        if (auto value = store.GetSlot(uid, key)) params[key] = json::parse(*value);
    answer["params"] = params;
}

void SetSlot(const json& request, json& answer, Connection& connection, GameStore& store) {
    const std::string& self = SignedIn(connection);
    const json& params = Member(request, "params");
    if (!params.is_object()) throw Refused{kError, "params must be an object"};
    // Writes go only to the signed-in player's slots. The shape of params is checked before this
    // loop, so a wrong one stores nothing.
    for (const auto& [key, value] : params.items()) store.SetSlot(self, key, value.dump());
    (void)answer;
}

// Adds nothing to the answer; success shows only as the status already in the envelope. The fields
// are read as arguments of one call, whose order of evaluation C++ leaves open, so when two are
// bad either may be the one reported.
void UpdateChampionship(const json& request, Connection& connection, GameStore& store) {
    const std::string& self = SignedIn(connection);
    store.UpdateEntry(Text(request, "id"), self, Integer(request, "value"), OptionalInteger(request, "origin", 0),
                      OptionalText(request, "light_data"), OptionalText(request, "heavy_data"));
}

void Top(const json& request, json& answer, Connection& connection, GameStore& store) {
    const std::string& self = SignedIn(connection);
    const std::string board = Text(request, "id");
    const bool ascending = OptionalBool(request, "ascending");
    answer["top"] = EntriesJson(store.Top(board, Count(request, "count", 100), ascending));
    // Looked up with the same direction as the list, so that the player's place agrees with it. A
    // player without an entry gets null.
    auto own = store.EntryOf(board, self, ascending);
    answer["player"] = own ? EntryJson(*own) : json(nullptr);
}

void HeavyData(const json& request, json& answer, Connection& connection, GameStore& store) {
    // Called only for its check; the uid it returns is not needed.
    SignedIn(connection);
    auto entry = store.EntryOf(Text(request, "id"), Text(request, "uid"), false);
    if (!entry) throw Refused{kError, "no such entry"};
    answer["heavy_data"] = entry->heavy_data;
}

void Matchmaking(const json& request, json& answer, GameStore& store) {
    answer["opponents"] = EntriesJson(store.Nearest(Text(request, "id"), Integer(request, "value"),
                                                    Count(request, "count", kDefaultRivals),
                                                    OptionalText(request, "exclude_uid")));
}

// A missing count reaches the store as 0, unlike Matchmaking, which asks for three. The two bounds
// are passed on as given, without comparing them.
void MatchmakingRange(const json& request, json& answer, GameStore& store) {
    const std::int64_t minimum = Integer(request, "value_min");
    const std::int64_t maximum = Integer(request, "value_max");
    answer["opponents"] = EntriesJson(store.InRange(Text(request, "id"), minimum, maximum, Count(request, "count", 0),
                                                    OptionalText(request, "exclude_uid")));
}

// "GetSlotRequest" becomes "GetSlotResponse". The size test keeps a bare "Request" from becoming
// "Response"; it gives "ErrorResponse", as does a type without the ending.
std::string AnswerType(const std::string& requestType) {
    const std::string suffix = "Request";
    if (requestType.size() > suffix.size() && requestType.ends_with(suffix))
        return requestType.substr(0, requestType.size() - suffix.size()) + "Response";
    return "ErrorResponse";
}

}  // namespace

std::string Answer(const std::string& frame, Connection& connection, GameStore& store, std::int64_t now) {
    // Filled in before anything can fail, so that even an unreadable frame gets an answer with all
    // the "@" fields.
    json answer = json::object();
    answer["@rid"] = nullptr;
    answer["@type"] = "ErrorResponse";
    answer["@timestamp"] = now;
    answer["@status"] = kOk;
    answer["@error"] = nullptr;
    try {
        // With exceptions turned off, a malformed frame gives a discarded value, which is reported
        // below in the server's own words.
        const json request = json::parse(frame, nullptr, false);
        if (request.is_discarded()) throw Refused{kError, "the frame is not JSON"};
        if (!request.is_object()) throw Refused{kError, "the frame is not a JSON object"};
        // Copied before the type is read, so that a refusal can still be matched to its request.
        // An id that is not an integer leaves null.
        if (auto rid = request.find("@rid"); rid != request.end() && rid->is_number_integer()) answer["@rid"] = *rid;
        const std::string type = Text(request, "@type");
        // Set before the handler runs, so a refused request still gets its own response type. An
        // unknown "FooRequest" is answered as "FooResponse" with an error status.
        answer["@type"] = AnswerType(type);
        if (type == "AuthRequest")
            Auth(request, answer, connection, store);
        else if (type == "GetGameParamsRequest")
            GetGameParams(request, answer, store);
        else if (type == "GetSlotRequest")
            GetSlot(request, answer, connection, store);
        else if (type == "SetSlotRequest")
            SetSlot(request, answer, connection, store);
        else if (type == "UpdateChampionshipRequest")
            UpdateChampionship(request, connection, store);
        else if (type == "ChampionshipTopRequest")
            Top(request, answer, connection, store);
        else if (type == "ChampionshipHeavyDataRequest")
            HeavyData(request, answer, connection, store);
        else if (type == "ChampionshipMMRequest")
            Matchmaking(request, answer, store);
        else if (type == "ChampionshipMMRangeRequest")
            MatchmakingRange(request, answer, store);
        else
            throw Refused{kError, "unknown type: " + type.substr(0, 100)};
    } catch (const Refused& refused) {
        answer["@status"] = refused.status;
        answer["@error"] = refused.error;
    } catch (const std::exception& e) {
        // Catches what is not a deliberate refusal, such as a stored slot value that does not
        // parse as JSON.
        answer["@status"] = kError;
        answer["@error"] = std::string("server error: ") + e.what();
    }
    // Invalid UTF-8 is replaced because dump would otherwise throw, and this line is outside the
    // try block. Cutting an unknown type to 100 bytes can split a character and produce just such
    // text.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace game_server
