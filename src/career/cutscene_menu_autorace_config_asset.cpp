/** @file cutscene_menu_autorace_config_asset.cpp Checked reading of the autorace cutscene's JSON. */
#include "career/cutscene_menu_autorace_config_asset.h"

#include <nlohmann/json.hpp>

#include "core/console.h"
#include "core/json_field_reader.h"
#include "core/resources_manager.h"
#include "engine/asset.h"

namespace {

using nlohmann::json;

// Far inside float range, so positions and angles made from read values stay finite.
constexpr double kMaxMagnitude = 1.0e6;
// Turns the cutscene's JSON text into motion curves for two cars and a camera pose, collecting
// errors instead of stopping at the first one. LoadBuiltIn fetches the resource and passes its
// text to Read, which hands the sections to one Reader. Both add to the same error list, which
// LoadBuiltIn logs at the end.
constexpr const char* kSource = "[CutsceneMenuAutoraceConfigAsset] ";

// Adds the shapes of this cutscene to the shared field reader. The base gets the resource path for
// its messages, and `at` carries the section with its dot, so a bad field is named like
// "camera.fov".
class Reader : public JsonFieldReader {
public:
    explicit Reader(std::vector<std::string>& errors)
        : JsonFieldReader(std::string(kSource) + CutsceneMenuAutoraceConfigAsset::kResourcePath, errors, kMaxMagnitude) {}

    void Item(const json& object, const std::string& at, CarCutsceneMenuAutoraceItem& out) {
        // A curve that does not read keeps no keys: that part of the car stays still.
        Curve(object, at, "carMoveCurve", out.carMoveCurve, Keyless::Empty);
        Curve(object, at, "carYRotateCurve", out.carYRotateCurve, Keyless::Empty);
        Curve(object, at, "carBodyXRotateCurve", out.carBodyXRotateCurve, Keyless::Empty);
        Curve(object, at, "carBodyZRotateCurve", out.carBodyZRotateCurve, Keyless::Empty);
        Curve(object, at, "carWheelSteeringCurve", out.carWheelSteeringCurve, Keyless::Empty);
        Curve(object, at, "carWheelBlockCurve", out.carWheelBlockCurve, Keyless::Empty);
        Curve(object, at, "smokeCurve", out.smokeCurve, Keyless::Empty);
        Curve(object, at, "soundCurve", out.soundCurve, Keyless::Empty);
    }

    void Camera(const json& object, const std::string& at, CameraCutsceneItem& out) {
        Vector(object, at, "offset", out.offset);
        Vector(object, at, "lookAtOffset", out.lookAtOffset);
        // Read into a local first, so a value out of range never reaches the pose: 60 is stored,
        // while 180 is reported and the default stays.
        float fov = out.fov;
        // The failure text looks the key up in a const object, which must hold it, so that lookup
        // stays inside the branch where Float has read the field.
        if (Float(object, at, "fov", fov)) {
            // A field of view outside this range shows nothing or everything inside out.
            if (fov > 0 && fov < 180)
                out.fov = fov;
            else
                Fail(at + "fov", object["fov"], "not in 0 .. 180 (both left out)");
        }
        Float(object, at, "zDelta", out.zDelta);
    }
};

}  // namespace

CutsceneMenuAutoraceConfigAsset CutsceneMenuAutoraceConfigAsset::Read(std::string_view text, std::vector<std::string>& errors) {
    CutsceneMenuAutoraceConfigAsset asset;
    // With exceptions turned off, malformed text comes back as a discarded value. The check below
    // catches it, along with valid JSON that is an array or a bare number.
    const json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        errors.push_back(std::string(kSource) + kResourcePath + ": not a JSON object");
        return asset;
    }
    Reader reader(errors);
    // The sections do not depend on each other: one that yields no object keeps its defaults, and
    // the rest are still read.
    if (const json* win = reader.Object(root, "", "carWin")) reader.Item(*win, "carWin.", asset.carWin);
    if (const json* loose = reader.Object(root, "", "carLoose")) reader.Item(*loose, "carLoose.", asset.carLoose);
    if (const json* camera = reader.Object(root, "", "camera")) reader.Camera(*camera, "camera.", asset.camera);
    return asset;
}

// A missing resource gives a default asset, so callers have no failure to handle.
CutsceneMenuAutoraceConfigAsset CutsceneMenuAutoraceConfigAsset::LoadBuiltIn() {
    auto text = ResourcesManager::Load<engine::TextAsset>(kResourcePath);
    if (!text) {
        Console::Error(std::string(kSource) + "no resource " + kResourcePath + ": the car stays still");
        return {};
    }
    std::vector<std::string> errors;
    CutsceneMenuAutoraceConfigAsset asset = Read(text->text, errors);
    for (const auto& error : errors) Console::Error(error);
    return asset;
}
