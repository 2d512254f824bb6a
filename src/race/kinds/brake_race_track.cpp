/** @file brake_race_track.cpp Reading a brake track's data and building its objects. */
#include "race/kinds/brake_race_track.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "core/console.h"
#include "core/layers.h"
#include "core/resources_manager.h"
#include "engine/asset.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/box_collider.h"

namespace {

using nlohmann::json;

// Coordinates in metres; anything farther is no track (and would overflow the spline's sums).
constexpr double kLargest = 1e5;

// Turns the JSON text of a brake track into scene objects. RegisterTemplates ties a builder to
// each template path; when a template is instantiated, the builder loads the text, Read checks it
// and Build creates the objects. Reader gathers faults instead of stopping at the first, and Read
// hands out data only when that list is empty. After a failed read the root stays bare, and
// BrakeRaceController::Initialize then refuses the track because it finds no spline.
struct Reader {
    std::string source;
    std::vector<std::string> errors;

    void Fail(const std::string& field, const std::string& why) {
        errors.push_back("[BrakeRaceTrack] " + source + ": " + field + " " + why);
    }
    // Takes the full path of the field for the messages and looks up only its last part in the
    // object; out is written only when all three numbers pass.
    bool Vector(const json& object, const std::string& field, engine::Vector3& out) {
        // For "knots[2].handleIn" the last dot is at 8, so the key is "handleIn"; without a dot,
        // rfind gives npos, adding 1 wraps to 0 and the whole name is the key.
        const auto it = object.find(field.substr(field.rfind('.') + 1));
        if (it == object.end() || !it->is_array() || it->size() != 3) {
            Fail(field, "is not a list of three numbers");
            return false;
        }
        float v[3];
        for (int i = 0; i < 3; ++i) {
            const json& n = (*it)[i];
            // Compared as a double before narrowing to float, and written as a negated <= so that
            // NaN would fail too; 100000 passes, 100000.5 does not.
            if (!n.is_number() || !(std::fabs(n.get<double>()) <= kLargest)) {
                Fail(field, "holds a value that is not a number within 100 km");
                return false;
            }
            v[i] = n.get<float>();
        }
        out = {v[0], v[1], v[2]};
        return true;
    }
};

}  // namespace

BrakeRaceTrackData::ReadResult BrakeRaceTrackData::Read(std::string_view text, const std::string& source) {
    Reader r{source, {}};
    // The false turns off exceptions: malformed text comes back as a discarded value and is
    // reported like any other fault.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        r.Fail("the file", "is not a JSON object");
        return {std::nullopt, std::move(r.errors)};
    }
    BrakeRaceTrackData track;
    const auto start = doc.find("startPlayerTime");
    // The type is tested before get, which would throw on a string or a list; both ends, 0 and 1,
    // are allowed.
    if (start == doc.end() || !start->is_number() || !(start->get<double>() >= 0 && start->get<double>() <= 1))
        r.Fail("startPlayerTime", "is not a number from 0 to 1");
    else
        track.startPlayerTime = start->get<float>();
    // Optional, unlike the other fields: when absent the track stays open, but a value of the
    // wrong type is still a fault.
    if (const auto loop = doc.find("loop"); loop != doc.end()) {
        if (loop->is_boolean())
            track.loop = loop->get<bool>();
        else
            r.Fail("loop", "is not true or false");
    }
    const auto knots = doc.find("knots");
    // One curve segment needs two knots, and the controller rejects a spline without segments.
    if (knots == doc.end() || !knots->is_array() || knots->size() < 2) {
        r.Fail("knots", "is not a list of at least two knots");
    } else {
        for (std::size_t i = 0; i < knots->size(); ++i) {
            const json& k = (*knots)[i];
            const std::string at = "knots[" + std::to_string(i) + "]";
            if (!k.is_object()) {
                r.Fail(at, "is not an object");
                // Skipping an entry only keeps the check going; the fault already recorded rejects
                // the whole file at the end.
                continue;
            }
            engine::BezierKnot knot;
            // All three are read so that every bad field is reported.
            const bool position = r.Vector(k, at + ".position", knot.position);
            const bool handleIn = r.Vector(k, at + ".handleIn", knot.handleIn);
            const bool handleOut = r.Vector(k, at + ".handleOut", knot.handleOut);
            if (position && handleIn && handleOut) track.knots.push_back(knot);
        }
    }
    const auto zones = doc.find("zones");
    if (zones == doc.end() || !zones->is_array()) {
        r.Fail("zones", "is not a list");
    } else {
        for (std::size_t i = 0; i < zones->size(); ++i) {
            const json& z = (*zones)[i];
            const std::string at = "zones[" + std::to_string(i) + "]";
            if (!z.is_object()) {
                r.Fail(at, "is not an object");
                continue;
            }
            Zone zone;
            const auto tag = z.find("tag");
            // Compared exactly, case included, so "finish" is refused.
            if (tag == z.end() || !tag->is_string() || (*tag != "Finish" && *tag != "FinishPoint")) {
                r.Fail(at + ".tag", "is neither \"Finish\" nor \"FinishPoint\"");
                continue;
            }
            zone.tag = tag->get<std::string>();
            // Both are read so that every bad field is reported.
            const bool center = r.Vector(z, at + ".center", zone.center);
            const bool size = r.Vector(z, at + ".size", zone.size);
            if (!center || !size) continue;
            // Zero is refused as well as negative, since a flat box would enclose no volume.
            if (!(zone.size.x > 0 && zone.size.y > 0 && zone.size.z > 0)) {
                r.Fail(at + ".size", "is not positive in every direction");
                continue;
            }
            track.zones.push_back(zone);
        }
        // Looks only at zones that passed every check, so a file whose sole "Finish" zone has a
        // bad size reports both the size and the missing tag. Several zones with the same tag are
        // accepted.
        for (const char* needed : {"Finish", "FinishPoint"}) {
            bool found = false;
            for (const Zone& zone : track.zones) found = found || zone.tag == needed;
            if (!found) r.Fail("zones", std::string("has no zone tagged \"") + needed + "\"");
        }
    }
    // All or nothing: one fault anywhere withholds the track, so Build never sees a list with
    // entries dropped.
    if (!r.errors.empty()) return {std::nullopt, std::move(r.errors)};
    return {std::move(track), {}};
}

// Expects data that came through Read and checks nothing itself.
void BrakeRaceTrackData::Build(engine::GameObject& root) const {
    // Must sit on the root itself, because the controller looks for it there and not among the
    // children.
    root.AddComponent<BrakeRaceTrack>().startPlayerTime = startPlayerTime;
    engine::GameObject& spline = engine::Engine::Current().CreateObject("Spline", &root);
    // The spline is shared and const, so a holder can keep it but not change its shape through
    // this pointer.
    spline.AddComponent<BrakeRaceTrackSpline>().spline = std::make_shared<engine::BezierSpline>(knots, loop);
    for (const Zone& zone : zones) {
        engine::GameObject& volume = engine::Engine::Current().CreateObject(zone.tag, &root);
        volume.SetTag(zone.tag);
        volume.SetLayer(Layers::TRIGGERS);
        // Local to the root, so the zones move and turn with the track; no rotation of their own
        // is set, which keeps the boxes aligned to the root's axes.
        volume.transform().localPosition = zone.center;
        auto& box = volume.AddComponent<engine::BoxCollider>();
        // A trigger reports overlap without blocking, so the car can drive into the zone.
        box.isTrigger = true;
        box.size = zone.size;
    }
}

namespace BrakeRaceTracks {

// Adding a name here also adds its template path and its registration; the track then needs a data
// file under kDataPath with the same name.
const std::vector<std::string>& Names() {
    static const std::vector<std::string> names{"brake_track_1", "brake_track_2"};
    return names;
}

// Builds the paths exactly as RegisterTemplates does; the two must stay alike, or a path picked
// from this list would find no template.
std::vector<std::string> TemplatePaths() {
    std::vector<std::string> paths;
    for (const std::string& name : Names()) paths.push_back(ResourcesManager::ToPath(BrakeRaceTrack::kTemplatePath, {name}));
    return paths;
}

void RegisterTemplates(engine::Engine& engine) {
    for (const std::string& name : Names()) {
        engine.resources().RegisterTemplate(ResourcesManager::ToPath(BrakeRaceTrack::kTemplatePath, {name}),
                                     [name](engine::GameObject& root) {
                                         // Runs at each instantiation, long after the loop has
                                         // ended, which is why the name is captured by value.
                                         const std::string path = ResourcesManager::ToPath(BrakeRaceTrack::kDataPath, {name});
                                         auto text = ResourcesManager::Load<engine::TextAsset>(path);
                                         if (!text) {
                                             Console::Error("[BrakeRaceTrack] no track data at '" + path + "'");
                                             return;
                                         }
                                         auto result = BrakeRaceTrackData::Read(text->text, path);
                                         for (const std::string& error : result.errors) Console::Error(error);
                                         if (result.data) result.data->Build(root);
                                     });
    }
}

}  // namespace BrakeRaceTracks
