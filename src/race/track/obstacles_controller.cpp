/** @file obstacles_controller.cpp Placing a race's obstacles. */
#include "race/track/obstacles_controller.h"

#include <algorithm>

#include "car/track/trajectory.h"
#include "core/layers.h"
#include "core/resources_manager.h"
#include "core/service_locator.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "race/race_data.h"
#include "race/track/obstacle_control.h"
#include "race/track/spawn_thinning.h"
#include "race/track/track_file_reader.h"

// Places a thinned selection of the track's obstacles and keeps them in one list for the rest of
// the race. Init reads the track's file, filters points by set, sorts them by time and
// instantiates the ones that SpawnThinning picks. Reset and TakeBackFromCars then work through
// that list, so Init has to run first for them to have any effect.
void ObstaclesController::Awake() { ServiceLocator::Register<ObstaclesController>(this); }

void ObstaclesController::OnDestroy() {
    // Another controller may have registered since; its entry must survive this one's end.
    if (ServiceLocator::Resolve<ObstaclesController>() == this) ServiceLocator::Deregister<ObstaclesController>();
}

void ObstaclesController::Init(const RaceData& raceData) {
    const TrackData& track = *raceData.Track;
    if (track.ObstaclesSet.empty()) return;
    const char* pattern = Trajectories::Trajectory::kPathPattern;
    const auto asset = ResourcesManager::Load<engine::TextAsset>(pattern, {track.Scene, track.Road, "obstacles"});
    if (!asset) return;
    obstaclesData = ObstaclesData::Read(asset->text, ResourcesManager::ToPath(pattern, {track.Scene, track.Road, "obstacles"}));

    int set = -1;
    for (std::size_t i = 0; i < obstaclesData.obstacleVariants.size(); ++i)
        if (obstaclesData.obstacleVariants[i].name == track.ObstaclesSet) {
            set = static_cast<int>(i);
            break;
        }
    std::vector<ObstaclePoint> candidates;
    for (const auto& p : obstaclesData.obstaclePoints)
        if (p.variant == 0 || p.variant == set) candidates.push_back(p);
    // Thinning counts positions, so the order must follow the road; the stable sort keeps points
    // of equal time in file order.
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    if (candidates.empty() || !(track.ObstaclesDensity > 0)) return;
    const int step = SpawnThinning::Step(track.ObstaclesDensity);
    // Very high densities round to nothing: 2.5 gives 1 / 2.5 = 0.4, so step 0, which Spawns would
    // refuse for each index.
    if (step == 0) {
        engine::Log::Warning("An obstacle density of " + std::to_string(track.ObstaclesDensity) + " places no obstacle");
        return;
    }
    // The phase shifts which points are taken: step 3 and phase 1 place indices 2, 5, 8 and so on.
    const int phase = engine::Random::Range(0, step);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (!SpawnThinning::Spawns(static_cast<int>(i), step, phase)) continue;
        const ObstaclePoint& point = candidates[i];
        engine::GameObject* object = ResourcesManager::InstantiateTemplate(&gameObject(), kTemplate, {point.obstacleId});
        auto* control = object ? object->GetComponentInChildren<ObstacleControl>() : nullptr;
        if (!object) throw TrackFileError("The obstacle \"Prefabs/TrackObjects/" + point.obstacleId + "\" is missing");
        // A template without a control of its own gets one on its root.
        if (!control) control = &object->AddComponent<ObstacleControl>();
        object->SetLayer(Layers::OBSTACLES);
        control->Init(point);
        obstacleList.push_back(control);
    }
}

void ObstaclesController::Reset() {
    for (auto* obstacle : obstacleList) obstacle->Reset();
}

void ObstaclesController::TakeBackFromCars() {
    // The list holds plain pointers, so an obstacle destroyed along with its car would leave an
    // entry that Reset still calls.
    for (auto* obstacle : obstacleList)
        if (obstacle->IsCarried()) obstacle->Deactivate();
}
