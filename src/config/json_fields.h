/** @file json_fields.h Field tables that map configuration records to JSON and back, with errors naming the key. */
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace ConfigJson {

/// A value that does not fit its field; `key` is the field's key, with list positions ("prize[2]").
class FieldError : public std::runtime_error {
public:
    FieldError(std::string key, const std::string& message) : std::runtime_error(message), key(std::move(key)) {}
    std::string key;
};

/// One field of a record: its JSON key and the member it fills.
template <typename R, typename T>
struct Field {
    std::string_view key;
    T R::*member;
};

template <typename R, typename T>
constexpr Field<R, T> F(std::string_view key, T R::*member) {
    return {key, member};
}

/// A JSON null reads as the zero value of every field; numbers read into text fields as their
/// JSON text and numeric text into number fields, so lenient documents still load.
void Read(const nlohmann::json& v, int& out);
void Read(const nlohmann::json& v, float& out);
void Read(const nlohmann::json& v, bool& out);
void Read(const nlohmann::json& v, std::string& out);

/// Enumerations read from their number or, through `EnumFromName` found next to the enum, their name.
template <typename E>
    requires std::is_enum_v<E>
void Read(const nlohmann::json& v, E& out) {
    if (v.is_string()) {
        if (!EnumFromName(v.get_ref<const std::string&>(), out))
            throw FieldError({}, "unknown name \"" + v.get_ref<const std::string&>() + "\"");
        return;
    }
    int n = 0;
    Read(v, n);
    out = static_cast<E>(n);
}

template <typename T>
void Read(const nlohmann::json& v, std::vector<T>& out) {
    out.clear();
    if (v.is_null()) return;
    if (!v.is_array()) throw FieldError({}, std::string("expected a list, found ") + v.type_name());
    out.resize(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        try {
            Read(v[i], out[i]);
        } catch (const FieldError& e) {
            throw FieldError("[" + std::to_string(i) + "]" + e.key, e.what());
        }
    }
}

inline void Write(nlohmann::json& j, int v) { j = v; }
inline void Write(nlohmann::json& j, float v) { j = v; }
inline void Write(nlohmann::json& j, bool v) { j = v; }
inline void Write(nlohmann::json& j, const std::string& v) { j = v; }
template <typename E>
    requires std::is_enum_v<E>
void Write(nlohmann::json& j, E v) {
    j = static_cast<int>(v);
}
template <typename T>
void Write(nlohmann::json& j, const std::vector<T>& v) {
    j = nlohmann::json::array();
    for (const auto& item : v) Write(j.emplace_back(), item);
}

/// Keys that name no field are ignored; a missing key keeps the field as it is.
template <typename Obj, typename... Fields>
void ReadRecord(const nlohmann::json& j, Obj& r, const std::tuple<Fields...>& fields) {
    if (!j.is_object()) throw FieldError({}, std::string("expected a record (JSON object), found ") + j.type_name());
    std::apply(
        [&](const auto&... f) {
            auto one = [&](const auto& field) {
                auto it = j.find(field.key);
                if (it == j.end()) return;
                try {
                    Read(*it, r.*(field.member));
                } catch (const FieldError& e) {
                    throw FieldError(std::string(field.key) + e.key, e.what());
                }
            };
            (one(f), ...);
        },
        fields);
}

template <typename Obj, typename... Fields>
void WriteRecord(nlohmann::json& j, const Obj& r, const std::tuple<Fields...>& fields) {
    j = nlohmann::json::object();
    std::apply([&](const auto&... f) { (Write(j[std::string(f.key)], r.*(f.member)), ...); }, fields);
}

}  // namespace ConfigJson

/// Declares the JSON mapping of a record; the field table lives in the record's source file.
#define CONFIG_JSON_DECLARE(Type)                          \
    void from_json(const nlohmann::json& j, Type& r);      \
    void to_json(nlohmann::json& j, const Type& r)

#define CONFIG_JSON_DEFINE(Type, fields)                                                        \
    void from_json(const nlohmann::json& j, Type& r) { ConfigJson::ReadRecord(j, r, fields); } \
    void to_json(nlohmann::json& j, const Type& r) { ConfigJson::WriteRecord(j, r, fields); }
