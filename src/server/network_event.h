/** @file network_event.h The envelope of every message to and from the game server, and its JSON reading rules. */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

/// Reading rules of answers: a missing or null member keeps its default; a member of the wrong
/// type throws, so the whole answer reads as none.
namespace NetworkJson {
template <typename T>
void Read(const nlohmann::json& j, const char* key, T& field) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if constexpr (std::is_same_v<T, std::string>) {
        if (!it->is_string()) throw nlohmann::json::type_error::create(302, std::string(key) + " is not text", &j);
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        if (!it->is_number_integer()) throw nlohmann::json::type_error::create(302, std::string(key) + " is not an integer", &j);
    }
    field = it->get<T>();
}
/// Null is kept as none; used for members the protocol writes as null when unset.
inline void Write(nlohmann::json& j, const char* key, const std::optional<std::string>& value) {
    j[key] = value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}
}  // namespace NetworkJson

/// "@rid" and "@type" of every message.
struct NetworkEvent {
    std::int64_t rid = 0;
    std::string type;

    virtual ~NetworkEvent() = default;
};
void to_json(nlohmann::json& j, const NetworkEvent& e);
void from_json(const nlohmann::json& j, NetworkEvent& e);

/// "@rid" and "@type" of a whole frame, read by the same rules as `from_json` without building
/// the document: answers can be megabytes, and the caller parses them again as their own type.
/// None when the frame is not a JSON object or either member has the wrong type; `errorId` then
/// holds the JSON error's id (302 for a shape error).
std::optional<NetworkEvent> ReadEnvelope(std::string_view frame, int* errorId = nullptr);

/// Never sent or read; kept for the protocol's completeness.
struct NetworkEventMsg : NetworkEvent {
    std::string msg;
};

/// A request: the envelope with its service; `isAuthenticationRequired` and `statistic` stay on
/// the client.
struct Request : NetworkEvent {
    std::string service;
    bool isAuthenticationRequired = false;
    std::string statistic;

    /// The whole message as sent: envelope members first, then the record's own.
    nlohmann::json ToJson() const;

protected:
    Request(std::string type, std::string service, bool authenticationRequired);
    virtual void WriteMembers(nlohmann::json& j) const = 0;
};

/// The members every answer carries after the envelope.
struct Response : NetworkEvent {
    std::int64_t timestamp = 0;
    std::int64_t status = 0;
    std::string error;
};
void to_json(nlohmann::json& j, const Response& r);
void from_json(const nlohmann::json& j, Response& r);
