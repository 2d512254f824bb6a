/** @file track_decor_controller.cpp Decor sets of the tracks, swapped in for each race. */
#include "race/track/track_decor_controller.h"

#include <array>
#include <string>
#include <string_view>

#include "config/configurations.h"
#include "core/console.h"
#include "core/resources_manager.h"
#include "core/service_locator.h"
#include "engine/engine.h"
#include "race/race_data.h"
#include "state/global_data.h"

namespace {

// Supplies decor templates for the built-in tracks and swaps the matching one in for each race.
// Awake registers a template builder for each table entry, then publishes the controller in the
// service locator. Init clears the previous decor, looks up the track's configuration row by id
// and instantiates the template that row names.
struct BuiltInDecor {
    std::string_view name;
    std::array<std::string_view, 3> pieces;
};

// The scene objects each built-in track's decor adds along its road.
constexpr std::array<BuiltInDecor, 6> kBuiltInDecors{{
    {"decor_docks", {"Containers", "Cranes", "HarbourLights"}},
    {"decor_downtown", {"Billboards", "StreetLamps", "ParkedCars"}},
    {"decor_highway", {"Gantries", "Barriers", "RoadSigns"}},
    {"decor_industrial", {"Chimneys", "Pipes", "Floodlights"}},
    {"decor_airfield", {"Hangars", "RunwayLights", "Windsock"}},
    {"decor_mountain", {"Rocks", "Pines", "Guardrails"}},
}};

}  // namespace

void TrackDecorController::RegisterBuiltInDecors() {
    if (!engine::Engine::Exists()) return;
    auto& resources = engine::Engine::Current().resources();
    for (const BuiltInDecor& decor : kBuiltInDecors) {
        const std::string path = "Prefabs/" + std::string(decor.name);
        // A template already at this path wins, which also makes repeated calls harmless when
        // another track scene wakes.
        if (resources.Load<engine::Template>(path)) continue;
        // The builder runs after the loop has ended, so it captures the entry by value; its string
        // views point at literals, which live as long as the program.
        resources.RegisterTemplate(path, [decor](engine::GameObject& root) {
            root.SetName(std::string(decor.name));
            for (std::string_view piece : decor.pieces) engine::Engine::Current().CreateObject(std::string(piece), &root);
        });
    }
}

void TrackDecorController::Awake() {
    RegisterBuiltInDecors();
    ServiceLocator::Register<TrackDecorController>(this);
}

void TrackDecorController::OnDestroy() {
    // Leaves the entry alone if a different controller has taken it over.
    if (ServiceLocator::Resolve<TrackDecorController>() == this) ServiceLocator::Deregister<TrackDecorController>();
}

void TrackDecorController::Init(const RaceData& raceData) {
    // Old decor goes before the lookup, so a race whose track has no row does not keep the last
    // race's pieces.
    for (engine::GameObject* child : gameObject().children()) engine::Engine::Current().Destroy(*child);
    // A race without a track searches with an empty id instead of dereferencing null.
    const std::string trackId = raceData.Track ? raceData.Track->Id : std::string();
    const TrackConfig* row = nullptr;
    if (const auto config = GlobalData::Configurations)
        for (const TrackConfig& track : config->Tracks)
            if (track.id == trackId) {
                // This points into the configuration's own list, so it holds only while that
                // configuration lives.
                row = &track;
                break;
            }
    if (!row) {
        Console::Warning("[TrackDecorController] No track row \"" + trackId + "\": the track stays undecorated");
        return;
    }
    ResourcesManager::InstantiateTemplate(&gameObject(), "Prefabs/{0}", {row->decor});
}
