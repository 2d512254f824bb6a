/** @file json_field_reader.cpp Typed reads of JSON fields, each unfit one an error. */
#include "core/json_field_reader.h"

#include <cmath>
#include <utility>

namespace {

// Reads optional JSON fields into caller-owned values and collects problems as text instead of
// throwing them. Each typed read finds its key, checks the type and reports a mismatch through
// Fail, which quotes the value in at most 80 characters. Vector and Curve are built from Object
// and Float, extending the path on the way down so that an error names the exact nested field.
std::string Shown(const nlohmann::json& value) {
    std::string text = value.dump();
    if (text.size() > 80) text = text.substr(0, 77) + "...";
    return text;
}

}  // namespace

// The error list is held by reference, so it must outlive the reader; several readers can add to
// one list.
JsonFieldReader::JsonFieldReader(std::string source, std::vector<std::string>& errors, double largest)
    : source_(std::move(source)), errors_(errors), largest_(largest) {}

void JsonFieldReader::Fail(const std::string& key, const json& value, const std::string& why) {
    errors_.push_back(source_ + ": " + key + " = " + Shown(value) + ": " + why);
}

// A false result covers both a missing and an unfit field; only the unfit one adds an error.
bool JsonFieldReader::Float(const json& object, const std::string& path, const char* key, float& out, Bound bound) {
    auto it = object.find(key);
    if (it == object.end()) return false;
    const std::string name = path + key;
    if (!it->is_number()) return Fail(name, *it, "not a number"), false;
    const double v = it->get<double>();
    // Checked as a double, before narrowing to float. With a largest of 1000, -1000 passes and
    // 1000.5 is refused. The separate finite test is needed because NaN compares false with any
    // limit.
    if (!std::isfinite(v) || std::abs(v) > largest_) return Fail(name, *it, "not a finite number"), false;
    if (bound == Bound::NotNegative && v < 0) return Fail(name, *it, "negative"), false;
    out = static_cast<float>(v);
    return true;
}

void JsonFieldReader::Bool(const json& object, const std::string& path, const char* key, bool& out) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (!it->is_boolean()) return Fail(path + key, *it, "not true or false");
    out = it->get<bool>();
}

void JsonFieldReader::String(const json& object, const std::string& path, const char* key, std::string& out) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (!it->is_string()) return Fail(path + key, *it, "not a string");
    out = it->get<std::string>();
}

// The returned pointer refers into the caller's document and is valid only while that element
// exists. Null means missing or of the wrong type.
const nlohmann::json* JsonFieldReader::Object(const json& object, const std::string& path, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) return nullptr;
    if (!it->is_object()) return Fail(path + key, *it, "not an object"), nullptr;
    return &*it;
}

const nlohmann::json* JsonFieldReader::Array(const json& object, const std::string& path, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) return nullptr;
    if (!it->is_array()) return Fail(path + key, *it, "not an array"), nullptr;
    return &*it;
}

// Coordinates are judged one by one: (1, 2, 3) read from x = 5 and y = "a" becomes (5, 2, 3), with
// one error for y.
void JsonFieldReader::Vector(const json& object, const std::string& path, const char* key, engine::Vector3& out) {
    const json* v = Object(object, path, key);
    if (!v) return;
    const std::string inner = path + key + ".";
    engine::Vector3 read = out;
    Float(*v, inner, "x", read.x);
    Float(*v, inner, "y", read.y);
    Float(*v, inner, "z", read.z);
    out = read;
}

// All or nothing: keys gather in a local list and `out` is replaced only at the end, so a refused
// key leaves the old curve whole. An empty "keys" array gives an empty curve whatever `keyless`
// says.
void JsonFieldReader::Curve(const json& object, const std::string& path, const char* key, engine::KeyframeCurve& out,
                            Keyless keyless) {
    const json* c = Object(object, path, key);
    if (!c) return;
    const std::string name = path + key + ".keys";
    auto it = c->find("keys");
    if (it == c->end()) {
        if (keyless == Keyless::Empty) out = engine::KeyframeCurve();
        return;
    }
    if (!it->is_array()) return Fail(name, *it, "not an array");
    std::vector<engine::Keyframe> keys;
    for (std::size_t i = 0; i < it->size(); ++i) {
        const json& k = (*it)[i];
        const std::string at = name + "[" + std::to_string(i) + "]";
        if (!k.is_object()) return Fail(at, k, "not an object");
        engine::Keyframe read;
        if (!Float(k, at + ".", "time", read.time) || !Float(k, at + ".", "value", read.value))
            return Fail(at, k, "a key needs a finite time and value");
        // Tangents are optional: a missing or unfit one keeps the Keyframe's initial value and
        // does not reject the curve.
        Float(k, at + ".", "inTangent", read.inTangent);
        Float(k, at + ".", "outTangent", read.outTangent);
        // Equal times are refused too: 0, 0.5, 0.5 fails at the third key. The comparison uses the
        // narrowed floats, so times that round to the same float also count as equal. Reading
        // k["time"] is valid here because Float has already found it.
        if (!keys.empty() && !(read.time > keys.back().time)) return Fail(at + ".time", k["time"], "key times must increase");
        keys.push_back(read);
    }
    out = engine::KeyframeCurve(std::move(keys));
}
