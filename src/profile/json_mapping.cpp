/** @file json_mapping.cpp Strict readers of the JSON value types and the field lookup. */
#include "profile/json_mapping.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace SerializeExtensions {

// Reads JSON values into typed fields and throws a `ReadError` on a wrong type or range. The path
// to a fault grows from the inside out: an enclosing reader catches the error, prepends its own
// key and throws it on. While a `LenientRead` is active, an int past its range becomes a noted
// repair with a clamped value instead, and `PrefixSince` gives such notes their outer path, as no
// exception carries them outward.
void ReadError::Prepend(std::string_view part) {
    std::string path(part);
    // An index follows without a dot: "wheels" put before "[2].size" gives "wheels[2].size".
    if (!path_.empty() && path_.front() != '[') path += '.';
    path += path_;
    path_ = std::move(path);
}

std::string ReadError::Describe() const { return path_.empty() ? what() : path_ + ": " + what(); }

std::vector<std::string> LenientRead::Describe() const {
    std::vector<std::string> lines;
    lines.reserve(repairs_.size());
    for (const ReadError& r : repairs_) lines.push_back(r.Describe());
    return lines;
}

void LenientRead::Note(const ReadError& fault, std::string_view outcome) {
    // The note joins both texts, as in "3000000000 does not fit a 32-bit int; read as 2147483647".
    ReadError repair(std::string(fault.what()) + "; " + std::string(outcome));
    if (!fault.Path().empty()) repair.Prepend(fault.Path());
    repairs_.push_back(std::move(repair));
}

void LenientRead::PrefixSince(std::size_t mark, std::string_view part) {
    // Entries before `mark` keep their paths, so a caller that takes the count before reading a
    // part names only the repairs made inside it.
    for (std::size_t i = mark; i < repairs_.size(); ++i) repairs_[i].Prepend(part);
}

// Always throws, so the readers can use the value straight after their type test without a return.
void FailRead(const Json& value, std::string_view what) {
    throw ReadError("expected " + std::string(what) + ", got " + value.type_name());
}

void Codec<bool>::Read(const Json& j, bool& value) {
    if (!j.is_boolean()) FailRead(j, "true or false");
    value = j.get<bool>();
}

namespace {

/// A whole number past an int's range: refused, or in a lenient read clamped to the nearer end.
int OutOfRange(const Json& j, bool above) {
    ReadError fault(j.dump() + " does not fit a 32-bit int");
    LenientRead* lenient = LenientRead::Active();
    if (!lenient) throw fault;
    const int clamped = above ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    lenient->Note(fault, "read as " + std::to_string(clamped));
    return clamped;
}

}  // namespace

void Codec<int>::Read(const Json& j, int& value) {
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    // The library counts unsigned numbers as integers too, so they are excluded here and read
    // below as 64-bit unsigned; one above the signed 64-bit range would otherwise come out
    // negative.
    if (j.is_number_integer() && !j.is_number_unsigned()) {
        const auto n = j.get<std::int64_t>();
        value = n < kMin || n > kMax ? OutOfRange(j, n > kMax) : static_cast<int>(n);
    } else if (j.is_number_unsigned()) {
        const auto n = j.get<std::uint64_t>();
        value = n > static_cast<std::uint64_t>(kMax) ? OutOfRange(j, true) : static_cast<int>(n);
    } else if (j.is_number_float()) {
        const double d = j.get<double>();
        // A fraction of zero is accepted, so 2.0 reads as 2. 2.5 is refused even in a lenient
        // read, because this throw does not ask for one.
        if (d != std::floor(d)) throw ReadError("expected an int, got " + j.dump());
        // The range is tested before the cast, since converting a double that does not fit an int
        // is undefined.
        value = d < kMin || d > kMax ? OutOfRange(j, d > kMax) : static_cast<int>(d);
    } else {
        FailRead(j, "an int");
    }
}

void Codec<float>::Write(Json& j, float value) {
    // JSON has no number for NaN or the infinities, so they are written as strings, which `Read`
    // accepts by these exact names.
    if (std::isnan(value)) {
        j = "NaN";
    } else if (std::isinf(value)) {
        j = value > 0 ? "Infinity" : "-Infinity";
    } else {
        // The double nearest the float's shortest text prints as that text again.
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, value).ptr;
        // Widening 0.1f directly would print 0.10000000149011612; going through the text "0.1"
        // gives the double that prints as 0.1.
        double shortest = 0;
        std::from_chars(text, end, shortest);
        j = shortest;
    }
}

void Codec<float>::Read(const Json& j, float& value) {
    if (j.is_string()) {
        const auto& text = j.get_ref<const std::string&>();
        if (text == "NaN") value = std::numeric_limits<float>::quiet_NaN();
        else if (text == "Infinity") value = std::numeric_limits<float>::infinity();
        else if (text == "-Infinity") value = -std::numeric_limits<float>::infinity();
        else FailRead(j, "a number");
        return;
    }
    if (!j.is_number()) FailRead(j, "a number");
    const double d = j.get<double>();
    // Compared as a double before narrowing, so a value such as 1e39 is refused instead of being
    // converted out of range.
    if (std::fabs(d) > std::numeric_limits<float>::max()) throw ReadError(j.dump() + " does not fit a float");
    value = static_cast<float>(d);
}

void Codec<std::string>::Read(const Json& j, std::string& value) {
    if (!j.is_string()) FailRead(j, "a string");
    value = j.get_ref<const std::string&>();
}

void Codec<DateTime>::Read(const Json& j, DateTime& value) {
    if (j.is_string()) {
        if (auto date = DateTime::FromJsonText(j.get_ref<const std::string&>())) {
            value = *date;
            return;
        }
        // A string in the wrong form is reported with the expected pattern, a value of another
        // type by its type name below.
        throw ReadError("expected a date-time \"yyyy-MM-ddTHH:mm:ssZ\", got " + j.dump());
    }
    FailRead(j, "a date-time string");
}

void Codec<TimeSpan>::Read(const Json& j, TimeSpan& value) {
    if (j.is_string()) {
        if (auto span = TimeSpan::FromConstantText(j.get_ref<const std::string&>())) {
            value = *span;
            return;
        }
        throw ReadError("expected a time-span \"[-][d.]hh:mm:ss[.fffffff]\", got " + j.dump());
    }
    FailRead(j, "a time-span string");
}

void Codec<engine::Color32>::Write(Json& j, const engine::Color32& value) {
    j = Json::object();
    // Appends straight to the object's underlying list, which keeps the order r, g, b, a and skips
    // the search for an existing key.
    auto& object = j.get_ref<Json::object_t&>();
    object.emplace_back("r", value.r);
    object.emplace_back("g", value.g);
    object.emplace_back("b", value.b);
    object.emplace_back("a", value.a);
}

void Codec<engine::Color32>::Read(const Json& j, engine::Color32& value) {
    if (!j.is_object()) FailRead(j, "a colour {\"r\", \"g\", \"b\", \"a\"}");
    // Works on a copy of the current colour: a missing channel keeps its old value, and a fault in
    // a later channel leaves the target untouched.
    engine::Color32 colour = value;
    auto channel = [&](const char* key, std::uint8_t& out) {
        const auto it = j.find(key);
        if (it == j.end()) return;
        int n = 0;
        try {
            Codec<int>::Read(*it, n);
            // The int reader lets through the whole int range, so the byte range is tested before
            // the cast, where 256 would wrap to 0.
            if (n < 0 || n > 255) throw ReadError(std::to_string(n) + " is not a byte 0..255");
        } catch (ReadError& e) {
            // Puts the channel in the path, as in "g: 300 is not a byte 0..255".
            e.Prepend(key);
            throw;
        }
        out = static_cast<std::uint8_t>(n);
    };
    channel("r", colour.r);
    channel("g", colour.g);
    channel("b", colour.b);
    channel("a", colour.a);
    value = colour;
}

// Fastest when fields are asked for in the order they are stored, as the entry at the cursor then
// matches at once. Otherwise the whole object is searched from its start and the cursor moves to
// just after the match, so reading in order resumes from there. A missing key gives null and
// leaves the cursor where it was, so one absent field does not slow down the next.
const Json* FieldReader::Find(const char* key) {
    const std::string_view wanted(key);
    if (cursor_ < object_.size() && object_[cursor_].first == wanted) return &object_[cursor_++].second;
    for (std::size_t i = 0; i < object_.size(); ++i) {
        if (object_[i].first == wanted) {
            cursor_ = i + 1;
            return &object_[i].second;
        }
    }
    return nullptr;
}

}  // namespace SerializeExtensions
