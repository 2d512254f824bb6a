/** @file track_file_reader.cpp Checked reading of a track's JSON data files. */
#include "race/track/track_file_reader.h"

#include <cmath>
#include <limits>

namespace {

// Parses a JSON text once and hands out typed values, reporting faults as a TrackFileError.
// Callers walk from Root through List and Item, building the path of each item with Index and Join
// as they go. The Read methods store a value only after its type and size have passed, and the
// Check methods then test its meaning. Failures after parsing go through Fail, which quotes the
// offending value shortened by Shown.
std::string Shown(const nlohmann::json& value) {
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    constexpr std::size_t kLongest = 80;
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
    return text;
}

}  // namespace

TrackFileReader::TrackFileReader(std::string file, std::string_view text) : file_(std::move(file)) {
    try {
        root_ = Json::parse(text);
    } catch (const Json::exception& e) {
        // Translating the library's exception leaves callers one error type to catch.
        throw TrackFileError(file_ + ": not JSON (" + e.what() + ")");
    }
    // Lookups by key need an object at the top, so a bare list or number is refused here.
    if (!root_.is_object()) throw TrackFileError(file_ + ": the file holds " + Shown(root_) + ", not a JSON object");
}

void TrackFileReader::Fail(const std::string& path, const Json& value, std::string_view reason) const {
    throw TrackFileError(file_ + ": \"" + path + "\" holds " + Shown(value) + ": " + std::string(reason));
}

const TrackFileReader::Json* TrackFileReader::Find(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::string TrackFileReader::Join(const std::string& path, const char* key) {
    // An item path and a key give "obstaclePoints[2].time"; at the root the key stands alone,
    // without a leading dot.
    return path.empty() ? std::string(key) : path + "." + key;
}

std::string TrackFileReader::Index(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

void TrackFileReader::ReadFloat(const Json& object, const char* key, const std::string& path, float& out) const {
    const Json* v = Find(object, key);
    if (!v) return;
    if (!v->is_number()) Fail(Join(path, key), *v, "expected a number");
    // Reading as double first exposes values a float cannot hold: 1e39 fails here instead of
    // turning into infinity.
    const double d = v->get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        Fail(Join(path, key), *v, "expected a finite number");
    out = static_cast<float>(d);
}

void TrackFileReader::ReadInt(const Json& object, const char* key, const std::string& path, int& out) const {
    const Json* v = Find(object, key);
    if (!v) return;
    // A number written with a fraction is refused even when it is whole, so 3.0 fails and 3
    // passes.
    if (!v->is_number_integer()) Fail(Join(path, key), *v, "expected a whole number");
    // The library stores non-negative integers as unsigned. Comparing them in that type keeps a
    // huge value from wrapping: 3000000000 is above 2147483647 and fails.
    if (v->is_number_unsigned()) {
        const auto u = v->get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) Fail(Join(path, key), *v, "out of range");
        out = static_cast<int>(u);
        return;
    }
    const auto i = v->get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
        Fail(Join(path, key), *v, "out of range");
    out = static_cast<int>(i);
}

void TrackFileReader::ReadBool(const Json& object, const char* key, const std::string& path, bool& out) const {
    const Json* v = Find(object, key);
    if (!v) return;
    if (!v->is_boolean()) Fail(Join(path, key), *v, "expected true or false");
    out = v->get<bool>();
}

void TrackFileReader::ReadString(const Json& object, const char* key, const std::string& path, std::string& out) const {
    const Json* v = Find(object, key);
    if (!v) return;
    if (!v->is_string()) Fail(Join(path, key), *v, "expected a text");
    out = v->get<std::string>();
}

void TrackFileReader::ReadVector(const Json& object, const char* key, const std::string& path, engine::Vector3& out) const {
    const Json* v = Find(object, key);
    if (!v) return;
    const std::string at = Join(path, key);
    if (!v->is_object()) Fail(at, *v, "expected an object with \"x\", \"y\" and \"z\"");
    // Working on a copy leaves the caller's vector untouched if a later component throws; absent
    // components keep their previous values.
    engine::Vector3 read = out;
    ReadFloat(*v, "x", at, read.x);
    ReadFloat(*v, "y", at, read.y);
    ReadFloat(*v, "z", at, read.z);
    out = read;
}

const TrackFileReader::Json* TrackFileReader::List(const Json& object, const char* key, const std::string& path) const {
    // An absent key returns null, so callers test the result before looping.
    const Json* v = Find(object, key);
    if (v && !v->is_array()) Fail(Join(path, key), *v, "expected a list");
    return v;
}

const TrackFileReader::Json& TrackFileReader::Item(const Json& item, const std::string& path) const {
    if (!item.is_object()) Fail(path, item, "expected an object");
    return item;
}

void TrackFileReader::CheckTime(const Json& object, const char* key, const std::string& path, float value) const {
    // The message dereferences the key's value, so a value out of range must come from a present
    // key; for an absent key the caller's default has to lie in 0..1.
    if (value < 0 || value > 1) Fail(Join(path, key), *Find(object, key), "a time lies in 0..1");
}

void TrackFileReader::CheckPositiveSize(const Json& object, const char* key, const std::string& path,
                                        const engine::Vector3& size) const {
    // As with CheckTime, the key must be present whenever the size can fail.
    if (size.x <= 0 || size.y <= 0 || size.z <= 0) Fail(Join(path, key), *Find(object, key), "every size is above 0");
}

void TrackFileReader::CheckName(const Json& object, const char* key, const std::string& path, const std::string& value) const {
    // The test for ".." matches anywhere, so "a..b" is refused as well as "../cone"; an embedded
    // null character also fails, despite the shorter message.
    if (value.find_first_of("/\\") != std::string::npos || value.find("..") != std::string::npos ||
        value.find('\0') != std::string::npos)
        Fail(Join(path, key), *Find(object, key), "a name holds no separator and no \"..\"");
}

void TrackFileReader::CheckRange(const Json& object, const char* key, const std::string& path, int value, int min,
                                 int max) const {
    // Both ends are allowed: with 0 to 3, a 3 passes and a 4 throws. The key must be present if
    // the value can fail.
    if (value < min || value > max)
        Fail(Join(path, key), *Find(object, key),
             "expected " + std::to_string(min) + " to " + std::to_string(max));
}
