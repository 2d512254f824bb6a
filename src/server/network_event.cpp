/** @file network_event.cpp JSON form of the envelope and of the common answer members. */
#include "server/network_event.h"

using nlohmann::json;

// Converts the message envelope to and from JSON, and can also pick it out of a raw frame. The
// document readers go member by member through NetworkJson::Read, while ReadEnvelope streams the
// text through a handler that tracks nesting depth and the current top-level key. Requests and
// answers convert their envelope part first and then add their own members.
void to_json(json& j, const NetworkEvent& e) {
    j["@rid"] = e.rid;
    j["@type"] = e.type;
}

void from_json(const json& j, NetworkEvent& e) {
    // Looking up a key in a non-object finds nothing, so without this check an array would read as
    // an event with default members.
    if (!j.is_object()) throw json::type_error::create(302, "a message is a JSON object", &j);
    NetworkJson::Read(j, "@rid", e.rid);
    NetworkJson::Read(j, "@type", e.type);
}

namespace {

/// Keeps the top-level "@rid" and "@type"; every other value is checked and dropped.
class EnvelopeReader final : public nlohmann::json_sax<json> {
public:
    NetworkEvent event;
    int errorId = 0;

    bool null() override { return Value(Kind::Null); }
    bool boolean(bool) override { return Value(Kind::Other); }
    bool number_integer(number_integer_t value) override { return Integer(value); }
    // The parser reports non-negative integers here and negative ones through number_integer, so
    // an ordinary "@rid" such as 7 takes this path.
    bool number_unsigned(number_unsigned_t value) override { return Integer(static_cast<std::int64_t>(value)); }
    bool number_float(number_float_t, const string_t&) override { return Value(Kind::Other); }
    bool string(string_t& value) override {
        if (depth_ == 1 && member_ == Member::Type) event.type = std::move(value);
        return Value(Kind::Text);
    }
    bool binary(binary_t&) override { return Value(Kind::Other); }
    bool start_object(std::size_t) override { return Open(); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override {
        // Open accepts a container at depth 0, which is right for an object only; a frame such as
        // [1] stops here.
        if (depth_ == 0) return Refuse();
        return Open();
    }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        // Nested keys leave member_ alone, so in {"data":{"@rid":9}} the 9 is not taken for the
        // envelope's id.
        if (depth_ == 1) member_ = name == "@rid" ? Member::Rid : name == "@type" ? Member::Type : Member::Other;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        errorId = e.id;
        return false;
    }

private:
    enum class Kind { Null, Text, Integer, Other };
    enum class Member { Other, Rid, Type };

    bool Integer(std::int64_t value) {
        if (depth_ == 1 && member_ == Member::Rid) event.rid = value;
        return Value(Kind::Integer);
    }
    /// A top-level member of the wrong kind fails the frame, as the record's reading rules do.
    bool Value(Kind kind) {
        // A value at depth 0 means the whole frame is a bare scalar, such as 5 or null.
        if (depth_ == 0) return Refuse();
        if (depth_ != 1 || kind == Kind::Null) return true;
        if (member_ == Member::Rid && kind != Kind::Integer) return Refuse();
        if (member_ == Member::Type && kind != Kind::Text) return Refuse();
        return true;
    }
    bool Open() {
        // Refuses an object or array as the value of "@rid" or "@type".
        if (depth_ == 1 && member_ != Member::Other) return Refuse();
        ++depth_;
        return true;
    }
    bool Close() {
        --depth_;
        return true;
    }
    bool Refuse() {
        // The same id that from_json's type errors carry, so both readers report a shape error
        // alike.
        errorId = 302;
        return false;
    }

    int depth_ = 0;
    Member member_ = Member::Other;
};

}  // namespace

std::optional<NetworkEvent> ReadEnvelope(std::string_view frame, int* errorId) {
    EnvelopeReader reader;
    const bool read = json::sax_parse(frame, &reader);
    if (errorId) *errorId = read ? 0 : reader.errorId;
    if (!read) return std::nullopt;
    return std::move(reader.event);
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
    // The cast selects the NetworkEvent overload; without it this function would call itself
    // endlessly.
    to_json(j, static_cast<const NetworkEvent&>(r));
    j["@timestamp"] = r.timestamp;
    j["@status"] = r.status;
    // An empty error goes out as null, which Read skips, so it comes back as empty text.
    j["@error"] = r.error.empty() ? json(nullptr) : json(r.error);
}

void from_json(const json& j, Response& r) {
    from_json(j, static_cast<NetworkEvent&>(r));
    NetworkJson::Read(j, "@timestamp", r.timestamp);
    NetworkJson::Read(j, "@status", r.status);
    NetworkJson::Read(j, "@error", r.error);
}
