/** @file donuts_scene_data.cpp Checked reading of the donuts place's JSON. */
#include "race/kinds/donuts_scene_data.h"

#include <nlohmann/json.hpp>

#include "core/console.h"
#include "core/json_field_reader.h"
#include "core/resources_manager.h"
#include "engine/asset.h"

namespace {

using nlohmann::json;

// Far inside float range, so sums and products of read values stay finite.
constexpr double kMaxMagnitude = 1.0e6;

// Parses the donuts place's JSON field by field over a default-constructed DonutsSceneData, so
// that a bad value costs that value and not the whole place. LoadBuiltIn fetches the text and
// hands it to Read, which walks the root object and lets the Reader fill the points and the
// figure's settings. Problems gather in the one error list the Reader is given, and LoadBuiltIn
// logs them after the read.
class Reader : public JsonFieldReader {
public:
    explicit Reader(std::vector<std::string>& errors)
        : JsonFieldReader(std::string("[DonutsSceneData] ") + DonutsSceneData::kResourcePath, errors, kMaxMagnitude) {}

    // Callers pass the path with its trailing dot, as in "drift2Points[0].", so that a key can
    // follow it directly.
    void Point(const json& p, const std::string& path, DonutsScenePoint& out) {
        Vector(p, path, "position", out.position);
        Float(p, path, "yaw", out.yaw);
    }

    void Config(const json& c, DonutsCutsceneConfig& out) {
        const std::string at = "curvesConfig.";
        Bool(c, at, "onlyOnePoint", out.onlyOnePoint);
        Bool(c, at, "dontDonutsIncrement", out.dontDonutsIncrement);
        // Read into a copy, so that a number of the wrong size never reaches `out` and the default
        // stays.
        float coeff = out.speedCoeff;
        // The range check belongs inside this branch: looking up a key on a const json object
        // needs the key to be there.
        if (Float(c, at, "speedCoeff", coeff)) {
            // The divisor of every speed: zero or less would stop or reverse the figure.
            if (coeff > 0)
                out.speedCoeff = coeff;
            else
                Fail(at + "speedCoeff", c["speedCoeff"], "not above 0");
        }
        // The same copy and check: 0 and 0.25 are taken, while 1 and -0.1 are reported and leave
        // the default.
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
};

}  // namespace

DonutsSceneData DonutsSceneData::Read(std::string_view text, std::vector<std::string>& errors) {
    DonutsSceneData data;
    Reader reader(errors);
    // The last argument turns exceptions off, so broken or empty text comes back as a discarded
    // value, which the next check turns into one error line.
    const json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        errors.push_back(std::string("[DonutsSceneData] ") + kResourcePath + ": not a JSON object");
        return data;
    }
    reader.Bool(root, "", "dontFailed", data.dontFailed);
    if (const json* one = reader.Object(root, "", "drift1Point"))
        reader.Point(*one, "drift1Point.", data.drift1Point);
    // A missing key is no error here and leaves the list empty.
    if (auto it = root.find("drift2Points"); it != root.end()) {
        if (!it->is_array()) {
            reader.Fail("drift2Points", *it, "not an array");
        } else {
            // An entry that is not an object is left out and the later ones move up: if entry 0 is
            // a number, entry 1 lands in drift2Points[0], though its own errors still name index
            // 1.
            for (std::size_t i = 0; i < it->size(); ++i) {
                const json& p = (*it)[i];
                const std::string at = "drift2Points[" + std::to_string(i) + "]";
                if (!p.is_object()) {
                    reader.Fail(at, p, "not an object");
                    continue;
                }
                // Made anew for each entry, so a field that does not read falls back to its
                // default and not to the value of the point before.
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
