/** @file donuts_scene_data.cpp Checked reading of the donuts place's JSON. */
#include "race/kinds/donuts_scene_data.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/console.h"
#include "core/resources_manager.h"
#include "engine/asset.h"

namespace {

using nlohmann::json;

// Far inside float range, so sums and products of read values stay finite.
constexpr double kMaxMagnitude = 1.0e6;

std::string Shown(const json& value) {
    std::string text = value.dump();
    if (text.size() > 80) text = text.substr(0, 77) + "...";
    return text;
}

class Reader {
public:
    explicit Reader(std::vector<std::string>& errors) : errors_(errors) {}

    void Fail(const std::string& key, const json& value, const std::string& why) {
        errors_.push_back(std::string("[DonutsSceneData] ") + DonutsSceneData::kResourcePath +
                          ": " + key + " = " + Shown(value) + ": " + why);
    }

    bool Float(const json& object, const std::string& path, const char* key, float& out) {
        auto it = object.find(key);
        if (it == object.end()) return false;
        if (!it->is_number()) return Fail(path + key, *it, "not a number"), false;
        const double v = it->get<double>();
        if (!std::isfinite(v) || std::abs(v) > kMaxMagnitude)
            return Fail(path + key, *it, "not a finite number"), false;
        out = static_cast<float>(v);
        return true;
    }

    void Bool(const json& object, const std::string& path, const char* key, bool& out) {
        auto it = object.find(key);
        if (it == object.end()) return;
        if (!it->is_boolean()) return Fail(path + key, *it, "not true or false");
        out = it->get<bool>();
    }

    const json* Object(const json& object, const std::string& path, const char* key) {
        auto it = object.find(key);
        if (it == object.end()) return nullptr;
        if (!it->is_object()) return Fail(path + key, *it, "not an object"), nullptr;
        return &*it;
    }

    void Vector(const json& object, const std::string& path, const char* key,
                engine::Vector3& out) {
        const json* v = Object(object, path, key);
        if (!v) return;
        const std::string inner = path + key + ".";
        engine::Vector3 read = out;
        Float(*v, inner, "x", read.x);
        Float(*v, inner, "y", read.y);
        Float(*v, inner, "z", read.z);
        out = read;
    }

    void Point(const json& p, const std::string& path, DonutsScenePoint& out) {
        Vector(p, path, "position", out.position);
        Float(p, path, "yaw", out.yaw);
    }

    void Curve(const json& object, const std::string& path, const char* key,
               engine::KeyframeCurve& out) {
        const json* c = Object(object, path, key);
        if (!c) return;
        const std::string name = path + key + ".keys";
        auto it = c->find("keys");
        if (it == c->end()) return;
        if (!it->is_array()) return Fail(name, *it, "not an array");
        std::vector<engine::Keyframe> keys;
        for (std::size_t i = 0; i < it->size(); ++i) {
            const json& k = (*it)[i];
            const std::string at = name + "[" + std::to_string(i) + "]";
            if (!k.is_object()) return Fail(at, k, "not an object");
            engine::Keyframe key;
            if (!Float(k, at + ".", "time", key.time) || !Float(k, at + ".", "value", key.value))
                return Fail(at, k, "a key needs a finite time and value");
            Float(k, at + ".", "inTangent", key.inTangent);
            Float(k, at + ".", "outTangent", key.outTangent);
            if (!keys.empty() && !(key.time > keys.back().time))
                return Fail(at + ".time", k["time"], "key times must increase");
            keys.push_back(key);
        }
        out = engine::KeyframeCurve(std::move(keys));
    }

    void Config(const json& c, DonutsCutsceneConfig& out) {
        const std::string at = "curvesConfig.";
        Bool(c, at, "onlyOnePoint", out.onlyOnePoint);
        Bool(c, at, "dontDonutsIncrement", out.dontDonutsIncrement);
        float coeff = out.speedCoeff;
        if (Float(c, at, "speedCoeff", coeff)) {
            // The divisor of every speed: zero or less would stop or reverse the figure.
            if (coeff > 0)
                out.speedCoeff = coeff;
            else
                Fail(at + "speedCoeff", c["speedCoeff"], "not above 0");
        }
        float start = out.startCurveTime;
        if (Float(c, at, "startCurveTime", start)) {
            // The start animation runs from here to 1, so 1 itself would have no start.
            if (start >= 0 && start < 1)
                out.startCurveTime = start;
            else
                Fail(at + "startCurveTime", c["startCurveTime"], "not in 0 .. 1 (1 left out)");
        }
        Curve(c, at, "carMoveCurve", out.carMoveCurve);
        Curve(c, at, "epicenterMoveCurve", out.epicenterMoveCurve);
        Curve(c, at, "distanceCoeffCurve", out.distanceCoeffCurve);
        Curve(c, at, "carBodyXRotateCurve", out.carBodyXRotateCurve);
        Curve(c, at, "carBodyZRotateCurve", out.carBodyZRotateCurve);
        Curve(c, at, "carWheelSteeringCurve", out.carWheelSteeringCurve);
    }

private:
    std::vector<std::string>& errors_;
};

}  // namespace

DonutsSceneData DonutsSceneData::Read(std::string_view text, std::vector<std::string>& errors) {
    DonutsSceneData data;
    Reader reader(errors);
    const json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        errors.push_back(std::string("[DonutsSceneData] ") + kResourcePath + ": not a JSON object");
        return data;
    }
    reader.Bool(root, "", "dontFailed", data.dontFailed);
    if (const json* one = reader.Object(root, "", "drift1Point"))
        reader.Point(*one, "drift1Point.", data.drift1Point);
    if (auto it = root.find("drift2Points"); it != root.end()) {
        if (!it->is_array()) {
            reader.Fail("drift2Points", *it, "not an array");
        } else {
            for (std::size_t i = 0; i < it->size(); ++i) {
                const json& p = (*it)[i];
                const std::string at = "drift2Points[" + std::to_string(i) + "]";
                if (!p.is_object()) {
                    reader.Fail(at, p, "not an object");
                    continue;
                }
                DonutsScenePoint point;
                reader.Point(p, at + ".", point);
                data.drift2Points.push_back(point);
            }
        }
    }
    reader.Vector(root, "", "cameraPosition", data.cameraPosition);
    if (const json* config = reader.Object(root, "", "curvesConfig"))
        reader.Config(*config, data.curvesConfig);
    return data;
}

DonutsSceneData DonutsSceneData::LoadBuiltIn() {
    auto text = ResourcesManager::Load<engine::TextAsset>(kResourcePath);
    if (!text) {
        Console::Error(std::string("[DonutsSceneData] no resource ") + kResourcePath +
                       ": the place has no figure");
        return {};
    }
    std::vector<std::string> errors;
    DonutsSceneData data = Read(text->text, errors);
    for (const auto& error : errors) Console::Error(error);
    return data;
}
