/** @file race_camera_config_reader.cpp Checked reading of the camera configuration's JSON. */
#include "race/screens/camera/race_camera_config_reader.h"

#include <functional>

#include <nlohmann/json.hpp>

#include "core/console.h"
#include "core/json_field_reader.h"
#include "core/resources_manager.h"
#include "engine/asset.h"

namespace {

using nlohmann::json;

// Turns the configuration's JSON text into an asset plus a list of error messages. Read parses the
// text with a nesting limit, then walks the known keys through Reader, whose methods write into an
// asset that already holds defaults. A part that is absent or refused therefore mostly costs only
// itself, and the rest is still read. LoadBuiltIn feeds the built-in resource through Read, logs
// the errors and returns an asset in every case.
constexpr int kMaxDepth = 64;

class Reader : public JsonFieldReader {
public:
    Reader(const std::string& file, std::vector<std::string>& errors)
        : JsonFieldReader("[RaceCameraConfigReader] " + file, errors, 3.0e38) {}

    // Hides the base method of the same name so that all curves in this file share one rule for a
    // missing key list.
    void Curve(const json& object, const std::string& path, const char* key, engine::KeyframeCurve& out) {
        JsonFieldReader::Curve(object, path, key, out, Keyless::Empty);  // a curve without keys reads 0
    }

    // Extends the path for messages as it goes down: "rivalsStartCutscenes[0]." with key "first"
    // becomes "rivalsStartCutscenes[0].first.", and a field name follows. When Object yields
    // nothing, the shot keeps its values.
    void Item(const json& object, const std::string& path, const char* key, CameraCutsceneItem& out) {
        const json* item = Object(object, path, key);
        if (item) ItemFrom(*item, path + key + ".", out);
    }

    // Separate from Item because the poses of a pair are array elements without a key. The path
    // passed in must already end with a dot.
    void ItemFrom(const json& item, const std::string& at, CameraCutsceneItem& out) {
        Vector(item, at, "offset", out.offset);
        Vector(item, at, "lookAtOffset", out.lookAtOffset);
        Float(item, at, "fov", out.fov);
        Float(item, at, "zDelta", out.zDelta);
    }

    // Used for the list entries and the brake entry alike. Distances, times, the shake count and
    // the shake radius must not be negative; angles, offsets, fields of view and dampening may
    // carry either sign. Minimum and maximum distance are not compared with each other.
    void Settings(const json& s, const std::string& at, RaceCameraRaceSettings& out) {
        String(s, at, "name", out.name);
        String(s, at, "carSize", out.carSize);
        Vector(s, at, "targetOffset", out.targetOffset);
        Float(s, at, "minDistance", out.minDistance, Bound::NotNegative);
        Float(s, at, "maxDistance", out.maxDistance, Bound::NotNegative);
        Float(s, at, "xAngle", out.xAngle);
        Float(s, at, "yAngle", out.yAngle);
        Float(s, at, "axisZAngleMax", out.axisZAngleMax);
        Float(s, at, "axisZAngleMultiplier", out.axisZAngleMultiplier);
        Float(s, at, "axisZInputAddAngle", out.axisZInputAddAngle);
        Float(s, at, "fovStart", out.fovStart);
        Float(s, at, "fovDefault", out.fovDefault);
        Float(s, at, "fovNitro", out.fovNitro);
        Float(s, at, "watchTargetTime", out.watchTargetTime, Bound::NotNegative);
        Float(s, at, "reachTargetTime", out.reachTargetTime, Bound::NotNegative);
        Float(s, at, "reachTargetTimeMove", out.reachTargetTimeMove, Bound::NotNegative);
        Curve(s, at, "reachTargetCurve", out.reachTargetCurve);
        Float(s, at, "rotationDampeningX", out.rotationDampeningX);
        Float(s, at, "rotationDampeningY", out.rotationDampeningY);
        Float(s, at, "rotationDampeningZ", out.rotationDampeningZ);
        Float(s, at, "positionDampening", out.positionDampening);
        Float(s, at, "shakesCount", out.shakesCount, Bound::NotNegative);
        Float(s, at, "shakeRadius", out.shakeRadius, Bound::NotNegative);
        Float(s, at, "shakeRadiusReduce", out.shakeRadiusReduce);
        Float(s, at, "shakeTime", out.shakeTime, Bound::NotNegative);
    }

    // The type of the last argument selects between the two Drag overloads: this one reads the
    // follow settings, the other the intro shots.
    void Drag(const json& d, const std::string& at, RaceCameraRaceDragSettings& out) {
        Curve(d, at, "targetOffsetX", out.targetOffsetX);
        Curve(d, at, "targetOffsetY", out.targetOffsetY);
        Curve(d, at, "targetOffsetZ", out.targetOffsetZ);
        Float(d, at, "minDistance", out.minDistance, Bound::NotNegative);
        Float(d, at, "maxDistance", out.maxDistance, Bound::NotNegative);
        Curve(d, at, "xAngle", out.xAngle);
        Curve(d, at, "yAngle", out.yAngle);
        Curve(d, at, "zAngle", out.zAngle);
        Float(d, at, "fovDefault", out.fovDefault);
        Float(d, at, "fovNitro", out.fovNitro);
        Float(d, at, "rotationDampening", out.rotationDampening);
        Float(d, at, "positionDampening", out.positionDampening);
    }

    // Any count other than two refuses the whole pair and leaves both poses as they were. With the
    // right count each pose stands alone: if the first is not an object it is reported and
    // skipped, and the second is still read.
    void Pair(const json& object, const std::string& path, const char* key, std::array<CameraCutsceneItem, 2>& out) {
        const json* pair = Array(object, path, key);
        if (!pair) return;
        if (pair->size() != 2) return Fail(path + key, *pair, "needs two poses");
        for (std::size_t i = 0; i < 2; ++i) {
            const std::string at = path + key + "[" + std::to_string(i) + "]";
            if (!(*pair)[i].is_object()) {
                Fail(at, (*pair)[i], "not an object");
                continue;
            }
            ItemFrom((*pair)[i], at + ".", out[i]);
        }
    }

    void Drag(const json& d, const std::string& at, PvPDragCutscene& out) {
        Pair(d, at, "first", out.first);
        Float(d, at, "firstAnimationTime", out.firstAnimationTime, Bound::NotNegative);
        Curve(d, at, "firstCurve", out.firstCurve);
        Pair(d, at, "second", out.second);
        Float(d, at, "secondAnimationTime", out.secondAnimationTime, Bound::NotNegative);
        Curve(d, at, "secondCurve", out.secondCurve);
        Item(d, at, "third", out.third);
        Float(d, at, "thirdAnimationTime", out.thirdAnimationTime, Bound::NotNegative);
        Curve(d, at, "thirdCurve", out.thirdCurve);
    }

    // A list that is too short is reported but still used. With three records there is one error,
    // records 0 to 2 are read and record 3 keeps its defaults. With six, the output grows to six.
    // It never shrinks, so the asset keeps at least kStartRecords records.
    template <typename Record>
    void StartRecords(const json& root, const char* key, std::vector<Record>& out,
                      const std::function<void(const json&, const std::string&, Record&)>& read) {
        const json* list = Array(root, "", key);
        if (!list) return;
        if (list->size() < RaceCameraConfigAsset::kStartRecords)
            Fail(key, *list, "needs at least " + std::to_string(RaceCameraConfigAsset::kStartRecords) + " records");
        if (out.size() < list->size()) out.resize(list->size());
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string at = std::string(key) + "[" + std::to_string(i) + "]";
            if (!(*list)[i].is_object()) {
                Fail(at, (*list)[i], "not an object");
                continue;
            }
            read((*list)[i], at + ".", out[i]);
        }
    }
};

// These are the names the race camera searches for, compared exactly; a new settings name has to
// be added here or its entries are dropped on reading.
bool KnownSettingsName(const std::string& name) {
    return name == "race_regular" || name == "race_drift" || name == "race_on_hood";
}

}  // namespace

// Errors do not stop the reading, except for text that does not parse or a root that is not an
// object; those return the untouched defaults with the error. Callers should look at the errors,
// since an asset comes back either way.
RaceCameraConfigReader::Result RaceCameraConfigReader::Read(std::string_view text, const std::string& fileName) {
    Result result;
    Reader reader(fileName, result.errors);
    json root;
    try {
        int depth = 0, deepest = 0;
        // Deep nesting is refused before it can exhaust the stack.
        root = json::parse(text, [&](int d, json::parse_event_t event, json&) {
            // The parser reports the root with depth 0, so d + 1 counts the open levels: 64 nested
            // arrays pass, and the start of the 65th makes deepest 65 and throws.
            if (event == json::parse_event_t::object_start || event == json::parse_event_t::array_start)
                deepest = std::max(deepest, depth = d + 1);
            if (deepest > kMaxDepth) throw std::runtime_error("nested deeper than " + std::to_string(kMaxDepth));
            return true;
        });
    } catch (const std::exception& e) {
        // The exception thrown for deep nesting lands here as well, so it carries the same "not
        // JSON" prefix as a syntax error.
        result.errors.push_back("[RaceCameraConfigReader] " + fileName + ": not JSON: " + e.what());
        return result;
    }
    if (!root.is_object()) {
        reader.Fail("(document)", root, "not a JSON object");
        return result;
    }
    RaceCameraConfigAsset& asset = result.asset;
    reader.Vector(root, "", "playerStartMovingLookAt", asset.playerStartMovingLookAt);
    // The record type is spelled out because a lambda cannot be used to deduce the std::function
    // parameter.
    reader.StartRecords<RivalStartCareerCutscene>(
        root, "rivalsStartCutscenes", asset.rivalsStartCutscenes,
        [&](const json& r, const std::string& at, RivalStartCareerCutscene& out) {
            reader.String(r, at, "trajectory", out.trajectory);
            reader.Item(r, at, "first", out.first);
            reader.Item(r, at, "last", out.last);
            reader.Curve(r, at, "curve", out.curve);
            reader.Float(r, at, "animationTime", out.animationTime, Reader::Bound::NotNegative);
        });
    reader.StartRecords<PlayerStartCareerCutscene>(
        root, "playerStartCutscenes", asset.playerStartCutscenes,
        [&](const json& r, const std::string& at, PlayerStartCareerCutscene& out) {
            reader.String(r, at, "trajectory", out.trajectory);
            reader.Item(r, at, "line", out.line);
            reader.Item(r, at, "piloton", out.piloton);
        });
    reader.Item(root, "", "playerStartBrakeCutscenes", asset.playerStartBrakeCutscenes);
    reader.Item(root, "", "finishCutscene", asset.finishCutscene);
    if (const json* drag = reader.Object(root, "", "pvpDragCutscene")) reader.Drag(*drag, "pvpDragCutscene.", asset.pvpDragCutscene);
    if (const json* list = reader.Array(root, "", "raceSettings")) {
        // Cleared only when the file has the array; without it the six default entries stay. An
        // empty array, or one whose entries are all refused, leaves the list empty, which the race
        // camera covers with default settings.
        asset.raceSettings.clear();
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string at = "raceSettings[" + std::to_string(i) + "]";
            const json& entry = (*list)[i];
            if (!entry.is_object()) {
                reader.Fail(at, entry, "not an object");
                continue;
            }
            auto settings = std::make_shared<RaceCameraRaceSettings>();
            reader.Settings(entry, at + ".", *settings);
            if (!KnownSettingsName(settings->name)) {
                // The raw JSON value is reported, and a missing name shows as null.
                reader.Fail(at + ".name", entry.value("name", json()), "unknown settings name");
                continue;
            }
            asset.raceSettings.push_back(std::move(settings));
        }
    }
    if (const json* drag = reader.Object(root, "", "raceSettingsDrag")) reader.Drag(*drag, "raceSettingsDrag.", asset.raceSettingsDrag);
    // Reads straight into the entry the constructor allocated. Its name is not checked, because
    // the brake entry is chosen by race type and not by name.
    if (const json* brake = reader.Object(root, "", "raceSettingsBrake")) reader.Settings(*brake, "raceSettingsBrake.", *asset.raceSettingsBrake);
    return result;
}

// Never returns null: a missing resource gives plain defaults, and a faulty one gives whatever
// could be read, with each error logged.
std::shared_ptr<RaceCameraConfigAsset> RaceCameraConfigReader::LoadBuiltIn() {
    auto text = ResourcesManager::Load<engine::TextAsset>(RaceCameraConfigAsset::kResourcePath);
    if (!text) return std::make_shared<RaceCameraConfigAsset>();
    Result result = Read(text->text, RaceCameraConfigAsset::kResourcePath);
    for (const auto& error : result.errors) Console::Error(error);
    return std::make_shared<RaceCameraConfigAsset>(std::move(result.asset));
}
