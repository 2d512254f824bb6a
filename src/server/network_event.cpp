/** @file network_event.cpp JSON form of the envelope and of the common answer members. */
#include "server/network_event.h"

using nlohmann::json;

void to_json(json& j, const NetworkEvent& e) {
    j["@rid"] = e.rid;
    j["@type"] = e.type;
}

void from_json(const json& j, NetworkEvent& e) {
    if (!j.is_object()) throw json::type_error::create(302, "a message is a JSON object", &j);
    NetworkJson::Read(j, "@rid", e.rid);
    NetworkJson::Read(j, "@type", e.type);
}

Request::Request(std::string type_, std::string service_, bool authenticationRequired)
    : service(std::move(service_)), isAuthenticationRequired(authenticationRequired) {
    type = std::move(type_);
}

json Request::ToJson() const {
    json j = json::object();
    to_json(j, static_cast<const NetworkEvent&>(*this));
    j["@service"] = service;
    WriteMembers(j);
    return j;
}

void to_json(json& j, const Response& r) {
    to_json(j, static_cast<const NetworkEvent&>(r));
    j["@timestamp"] = r.timestamp;
    j["@status"] = r.status;
    j["@error"] = r.error.empty() ? json(nullptr) : json(r.error);
}

void from_json(const json& j, Response& r) {
    from_json(j, static_cast<NetworkEvent&>(r));
    NetworkJson::Read(j, "@timestamp", r.timestamp);
    NetworkJson::Read(j, "@status", r.status);
    NetworkJson::Read(j, "@error", r.error);
}
