/** @file json_mapping.h How records, values and containers map to the game's JSON: one field list per record. */
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/date_time.h"
#include "core/time_span.h"
#include "core/utils/string_utils.h"
#include "engine/color32.h"

namespace SerializeExtensions {

/// Keeps keys in the order they were written, so records come out in declaration order.
using Json = nlohmann::ordered_json;

/// A value that does not fit where it is read. The path names the field ("Cars[3].Vinyls[0].X").
class ReadError : public std::runtime_error {
public:
    explicit ReadError(const std::string& reason) : std::runtime_error(reason) {}
    /// Puts a key or a "[3]" position in front of the path.
    void Prepend(std::string_view part);
    const std::string& Path() const { return path_; }
    /// "path: reason", or the reason alone at the top.
    std::string Describe() const;

private:
    std::string path_;
};

/// While one lives on a thread, a value that does not fit its field no longer fails the read: the
/// field keeps its default (an element of a list or map is dropped, an int out of range is clamped)
/// and the fault is noted here with its path. Only a root that is not a record fails.
class LenientRead {
public:
    LenientRead() : outer_(active_) { active_ = this; }
    ~LenientRead() { active_ = outer_; }
    LenientRead(const LenientRead&) = delete;
    LenientRead& operator=(const LenientRead&) = delete;

    static LenientRead* Active() { return active_; }
    /// "path: what was wrong; what was done", oldest first.
    std::vector<std::string> Describe() const;

    std::size_t Mark() const { return repairs_.size(); }
    void Note(const ReadError& fault, std::string_view outcome);
    /// Puts a key or "[3]" in front of the paths noted since `mark`, as the read climbs out.
    void PrefixSince(std::size_t mark, std::string_view part);

private:
    static inline thread_local LenientRead* active_ = nullptr;
    LenientRead* outer_;
    std::vector<ReadError> repairs_;
};

/// Throws "expected <what>, got <the value's JSON type>".
[[noreturn]] void FailRead(const Json& value, std::string_view what);

/// How a null in the document is read into a field.
enum class NullRead {
    Error,        ///< value types: null is not a number, a bool or a date
    KeepDefault,  ///< texts with a default, lists, maps and records: the field keeps what it holds
    SetNull,      ///< nullable fields: null comes back as null
};

/// A record, mapped by the `to_json` and `from_json` declared next to it.
template <class T, class Enable = void>
struct Codec {
    static constexpr NullRead kNull = NullRead::KeepDefault;
    static void Write(Json& j, const T& value) { to_json(j, value); }
    static void Read(const Json& j, T& value) { from_json(j, value); }
};

template <>
struct Codec<bool> {
    static constexpr NullRead kNull = NullRead::Error;
    static void Write(Json& j, bool value) { j = value; }
    static void Read(const Json& j, bool& value);
};

/// Whole numbers of 32 bits; a fraction or a value out of range is refused, not cut (a lenient
/// read clamps the latter).
template <>
struct Codec<int> {
    static constexpr NullRead kNull = NullRead::Error;
    static void Write(Json& j, int value) { j = value; }
    static void Read(const Json& j, int& value);
};

/// Written in the shortest text that reads back as the same float; NaN and the infinities as
/// the texts "NaN", "Infinity" and "-Infinity", which JSON numbers cannot hold.
template <>
struct Codec<float> {
    static constexpr NullRead kNull = NullRead::Error;
    static void Write(Json& j, float value);
    static void Read(const Json& j, float& value);
};

template <>
struct Codec<std::string> {
    static constexpr NullRead kNull = NullRead::KeepDefault;
    static void Write(Json& j, const std::string& value) { j = value; }
    static void Read(const Json& j, std::string& value);
};

/// Enumerations by their number; numbers without a name are kept, as later rules filter them.
template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr NullRead kNull = NullRead::Error;
    static void Write(Json& j, E value) { j = static_cast<int>(value); }
    static void Read(const Json& j, E& value) {
        int number = 0;
        Codec<int>::Read(j, number);
        value = static_cast<E>(number);
    }
};

template <>
struct Codec<DateTime> {
    static constexpr NullRead kNull = NullRead::Error;
    static void Write(Json& j, const DateTime& value) { j = value.ToJsonText(); }
    static void Read(const Json& j, DateTime& value);
};

template <>
struct Codec<TimeSpan> {
    static constexpr NullRead kNull = NullRead::Error;
    static void Write(Json& j, const TimeSpan& value) { j = value.ToConstantText(); }
    static void Read(const Json& j, TimeSpan& value);
};

/// {"r", "g", "b", "a"}; a missing channel keeps its value.
template <>
struct Codec<engine::Color32> {
    static constexpr NullRead kNull = NullRead::Error;
    static void Write(Json& j, const engine::Color32& value);
    static void Read(const Json& j, engine::Color32& value);
};

template <class T>
struct Codec<std::optional<T>> {
    static constexpr NullRead kNull = NullRead::SetNull;
    static void Write(Json& j, const std::optional<T>& value) {
        if (value) Codec<T>::Write(j, *value);
        else j = nullptr;
    }
    static void Read(const Json& j, std::optional<T>& value) {
        if (j.is_null()) {
            value.reset();
            return;
        }
        T item{};
        Codec<T>::Read(j, item);
        value = std::move(item);
    }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    static constexpr NullRead kNull = NullRead::SetNull;
    static void Write(Json& j, const std::shared_ptr<T>& value) {
        if (value) Codec<T>::Write(j, *value);
        else j = nullptr;
    }
    static void Read(const Json& j, std::shared_ptr<T>& value) {
        if (j.is_null()) {
            value.reset();
            return;
        }
        auto item = std::make_shared<T>();
        Codec<T>::Read(j, *item);
        value = std::move(item);
    }
};

/// Reads one part of a value: a field, an element or a map entry, named by `part()` in paths.
/// Throws with the path in a strict read; in a lenient one answers false with the fault noted.
template <class T, class Part>
bool ReadPart(const Json& j, T& out, const Part& part, std::string_view outcome) {
    LenientRead* lenient = LenientRead::Active();
    const std::size_t mark = lenient ? lenient->Mark() : 0;
    bool read = true;
    try {
        Codec<T>::Read(j, out);
    } catch (ReadError& e) {
        if (!lenient) {
            e.Prepend(part());
            throw;
        }
        lenient->Note(e, outcome);
        read = false;
    }
    if (lenient && lenient->Mark() > mark) lenient->PrefixSince(mark, part());
    return read;
}

/// Elements of a list are read as they stand: a null element is refused unless the element
/// type is nullable.
template <class T>
bool ReadElement(const Json& j, T& item, std::size_t index, std::string_view outcome) {
    return ReadPart(j, item, [index] { return StringUtils::Prefixed("[", std::to_string(index)) + "]"; }, outcome);
}

template <class T>
struct Codec<std::vector<T>> {
    static constexpr NullRead kNull = NullRead::KeepDefault;
    static void Write(Json& j, const std::vector<T>& value) {
        j = Json::array();
        auto& array = j.get_ref<Json::array_t&>();
        array.reserve(value.size());
        for (const auto& item : value) Codec<T>::Write(array.emplace_back(), item);
    }
    static void Read(const Json& j, std::vector<T>& value) {
        if (!j.is_array()) FailRead(j, "a list");
        const auto& array = j.get_ref<const Json::array_t&>();
        std::vector<T> items;
        items.reserve(array.size());
        for (std::size_t i = 0; i < array.size(); ++i) {
            T item{};
            if (ReadElement(array[i], item, i, "the element is dropped")) items.push_back(std::move(item));
        }
        value = std::move(items);
    }
};

/// A fixed number of entries; a list of another length is refused.
template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
    static constexpr NullRead kNull = NullRead::KeepDefault;
    static void Write(Json& j, const std::array<T, N>& value) {
        j = Json::array();
        auto& array = j.get_ref<Json::array_t&>();
        for (const auto& item : value) Codec<T>::Write(array.emplace_back(), item);
    }
    static void Read(const Json& j, std::array<T, N>& value) {
        if (!j.is_array()) FailRead(j, "a list");
        const auto& array = j.get_ref<const Json::array_t&>();
        if (array.size() != N)
            throw ReadError("expected " + std::to_string(N) + " entries, got " + std::to_string(array.size()));
        std::array<T, N> items{};
        for (std::size_t i = 0; i < N; ++i) {
            if (!ReadElement(array[i], items[i], i, "the entry is left empty")) items[i] = T{};
        }
        value = std::move(items);
    }
};

template <class T>
struct Codec<std::map<std::string, T>> {
    static constexpr NullRead kNull = NullRead::KeepDefault;
    static void Write(Json& j, const std::map<std::string, T>& value) {
        j = Json::object();
        auto& object = j.get_ref<Json::object_t&>();
        object.reserve(value.size());
        for (const auto& [key, item] : value) Codec<T>::Write(object.emplace_back(key, nullptr).second, item);
    }
    static void Read(const Json& j, std::map<std::string, T>& value) {
        if (!j.is_object()) FailRead(j, "an object");
        std::map<std::string, T> items;
        for (const auto& [key, element] : j.get_ref<const Json::object_t&>()) {
            T item{};
            const std::string& name = key;  // a structured binding cannot be captured before C++20's fix
            const auto part = [&name] { return "[\"" + name + "\"]"; };
            if (ReadPart(element, item, part, "the entry is dropped")) items.insert_or_assign(key, std::move(item));
        }
        value = std::move(items);
    }
};

/// Writes the fields of a record in the order its field list names them.
class FieldWriter {
public:
    static constexpr bool kReading = false;
    explicit FieldWriter(Json::object_t& object) : object_(object) {}

    template <class T>
    void operator()(const char* key, const T& value) {
        // Appending in place: the keys of one record are distinct, so no search is needed.
        Codec<T>::Write(object_.emplace_back(key, nullptr).second, value);
    }
    /// A property: written through its getter, read through its setter.
    template <class R, class T>
    void Property(const char* key, R& record, T (R::*get)() const, void (R::*)(T)) {
        (*this)(key, (record.*get)());
    }
    /// A computed value: written, never read.
    template <class R, class T>
    void WriteOnly(const char* key, R& record, T (R::*get)() const) {
        (*this)(key, (record.*get)());
    }

private:
    Json::object_t& object_;
};

/// Reads the fields of a record: unknown keys are ignored and a missing key leaves the field as
/// the record's constructor set it.
class FieldReader {
public:
    static constexpr bool kReading = true;
    explicit FieldReader(const Json::object_t& object) : object_(object) {}

    /// True when the document holds the key and its value was read.
    template <class T>
    bool operator()(const char* key, T& field) {
        const Json* value = Find(key);
        if (!value) return false;
        if (value->is_null() && Codec<T>::kNull == NullRead::KeepDefault) return true;
        return ReadPart(*value, field, [key] { return std::string_view(key); }, "the field keeps its default");
    }
    template <class R, class T>
    void Property(const char* key, R& record, T (R::*get)() const, void (R::*set)(T)) {
        std::remove_cvref_t<T> value = (record.*get)();
        if ((*this)(key, value)) (record.*set)(value);
    }
    template <class R, class T>
    void WriteOnly(const char*, R&, T (R::*)() const) {}

private:
    const Json* Find(const char* key);

    const Json::object_t::Container& object_;
    std::size_t cursor_ = 0;  // documents written by the game hold the keys in field order
};

/// The field list `Fields(visitor, record)` takes a mutable record so that one list serves both
/// ways; the writer only reads through it.
template <class R>
void WriteRecord(Json& j, const R& record) {
    j = Json::object();
    FieldWriter writer(j.get_ref<Json::object_t&>());
    Fields(writer, const_cast<R&>(record));
}

template <class R>
void ReadRecord(const Json& j, R& record) {
    if (!j.is_object()) FailRead(j, "an object");
    FieldReader reader(j.get_ref<const Json::object_t&>());
    Fields(reader, record);
}

/// The base part of a derived record, for field lists that write their own fields first.
template <class Base, class R>
Base& AsBase(R& record) {
    return static_cast<Base&>(record);
}

}  // namespace SerializeExtensions

/// Declares the JSON mapping of a record, next to the record.
#define NIGHTLANE_JSON_MAPPING(Type)                                \
    void to_json(::SerializeExtensions::Json& j, const Type& value); \
    void from_json(const ::SerializeExtensions::Json& j, Type& value)

/// Defines that mapping from the record's `Fields` list, which must be declared before.
#define NIGHTLANE_JSON_RECORD(Type)                                                                         \
    void to_json(::SerializeExtensions::Json& j, const Type& value) { ::SerializeExtensions::WriteRecord(j, value); } \
    void from_json(const ::SerializeExtensions::Json& j, Type& value) { ::SerializeExtensions::ReadRecord(j, value); }
