/** @file json_field_reader.h Checked reading of optional fields of a JSON document. */
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/keyframe_curve.h"
#include "engine/vector3.h"

/// Each read leaves its value as it was when the field is missing or unfit, and an unfit field adds
/// one error naming the document, the field's path and (shortened) the value found.
class JsonFieldReader {
public:
    using json = nlohmann::json;
    enum class Bound { Any, NotNegative };
    /// What a curve whose object has no "keys" becomes.
    enum class Keyless { Keep, Empty };

    /// `source` opens every error ("[Reader] file"); a number farther from 0 than `largest` counts
    /// as not finite, so sums and products of read values stay finite.
    JsonFieldReader(std::string source, std::vector<std::string>& errors, double largest);

    void Fail(const std::string& key, const json& value, const std::string& why);
    /// True when the field was read.
    bool Float(const json& object, const std::string& path, const char* key, float& out, Bound bound = Bound::Any);
    void Bool(const json& object, const std::string& path, const char* key, bool& out);
    void String(const json& object, const std::string& path, const char* key, std::string& out);
    const json* Object(const json& object, const std::string& path, const char* key);
    const json* Array(const json& object, const std::string& path, const char* key);
    /// An object {x, y, z}; each missing coordinate keeps its value.
    void Vector(const json& object, const std::string& path, const char* key, engine::Vector3& out);
    /// An object whose "keys" are {time, value, inTangent, outTangent}, times increasing.
    void Curve(const json& object, const std::string& path, const char* key, engine::KeyframeCurve& out,
               Keyless keyless = Keyless::Keep);

private:
    std::string source_;
    std::vector<std::string>& errors_;
    double largest_;
};
