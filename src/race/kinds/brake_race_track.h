/** @file brake_race_track.h A brake track: its template, read from its data, with the spline and the finish zones. */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bezier_spline.h"
#include "engine/component.h"
#include "engine/vector3.h"

namespace engine {
class Engine;
}

/// On the root of every brake track: where on its spline the car stands at the start.
class BrakeRaceTrack : public engine::Component {
public:
    /// The data files ("Race/BrakeTracks/{0}") and the templates built from them ("Prefabs/BrakeTracks/{0}").
    static constexpr const char* kDataPath = "Race/BrakeTracks/{0}";
    static constexpr const char* kTemplatePath = "Prefabs/BrakeTracks/{0}";

    float startPlayerTime = 0;  ///< normalised spline position, 0 to 1
};

/// On the child that carries the road's line.
class BrakeRaceTrackSpline : public engine::Component {
public:
    std::shared_ptr<const engine::BezierSpline> spline;
};

/// A brake track as its data file gives it: the spline, the start and the two volumes, the zone
/// tagged "Finish" where the car must stop and the one tagged "FinishPoint" past it.
struct BrakeRaceTrackData {
    struct Zone {
        std::string tag;
        engine::Vector3 center;
        engine::Vector3 size;
    };

    float startPlayerTime = 0;
    bool loop = false;
    std::vector<engine::BezierKnot> knots;
    std::vector<Zone> zones;

    struct ReadResult;
    /// The track of a JSON text, or none with every fault named by its field; `source` names the
    /// file in the errors.
    static ReadResult Read(std::string_view text, const std::string& source);

    /// The track's objects under the root: the `BrakeRaceTrack` on it, the spline child and one
    /// trigger volume per zone on the layer "Triggers".
    void Build(engine::GameObject& root) const;
};

struct BrakeRaceTrackData::ReadResult {
    std::optional<BrakeRaceTrackData> data;
    std::vector<std::string> errors;
};

namespace BrakeRaceTracks {

/// The built-in tracks, by name.
const std::vector<std::string>& Names();
/// The template paths of the built-in tracks.
std::vector<std::string> TemplatePaths();
/// Registers a template per built-in track; each reads its data when it is instantiated and,
/// when the data does not read, builds an empty root and logs why.
void RegisterTemplates(engine::Engine& engine);

}  // namespace BrakeRaceTracks
