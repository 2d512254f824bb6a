/** @file traffic_controller.cpp Spawning a race's traffic. */
#include "race/track/traffic_controller.h"

#include <algorithm>
#include <map>

#include "car/track/trajectory.h"
#include "config/configurations.h"
#include "core/extensions.h"
#include "core/resources_manager.h"
#include "core/service_locator.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "race/race_data.h"
#include "race/track/spawn_thinning.h"
#include "race/track/track_file_reader.h"
#include "race/track/traffic_car_control.h"
#include "race/track/traffic_car_slalom_trigger.h"
#include "state/global_data.h"

// Fills a race's lanes with traffic cars from the track's traffic file and manages them as a
// group. Init selects the points of the wanted set, groups them by lane, thins each lane by its
// density and spawns a car at each point that remains. The cars become children of this object and
// are listed in trafficList, which the group calls Reset, HideAllTraffic and TakeBackFromCars
// walk. A car removes itself from the list when it is destroyed.
void TrafficController::Awake() {
    ServiceLocator::Register<TrafficController>(this);
    IRaceTraffic::SetCurrent(this);
}

void TrafficController::OnDestroy() {
    // Both registrations are withdrawn only if they still point here, so a controller that has
    // since taken over stays registered.
    if (IRaceTraffic::Current() == this) IRaceTraffic::SetCurrent(nullptr);
    if (ServiceLocator::Resolve<TrafficController>() == this) ServiceLocator::Deregister<TrafficController>();
}

void TrafficController::Init(const RaceData& raceData) {
    const TrackData& track = *raceData.Track;
    // A track without a traffic set needs no traffic file; once a set is named, a missing file is
    // an error.
    if (track.TrafficSet.empty()) return;
    const char* pattern = Trajectories::Trajectory::kPathPattern;
    const std::string file = ResourcesManager::ToPath(pattern, {track.Scene, track.Road, "traffic"});
    const auto asset = ResourcesManager::Load<engine::TextAsset>(pattern, {track.Scene, track.Road, "traffic"});
    if (!asset) throw TrackFileError(file + ": the track has no such file for the traffic set \"" + track.TrafficSet + "\"");
    trafficData = TrafficData::Read(asset->text, file);

    const std::vector<TrafficConfig> none;
    const auto& configs = GlobalData::Configurations ? GlobalData::Configurations->Traffic : none;
    // Outside debug mode a random row is drawn per car, which needs at least one row. Debug mode
    // goes on and throws at the first spawned point whose row is missing.
    if (configs.empty() && !GlobalData::IsDebug) {
        engine::Log::Error("No traffic configuration: the traffic set \"" + track.TrafficSet + "\" stays empty");
        return;
    }

    // Stays -1 when no variant has the set's name; the shared points of variant 0 are still used
    // then.
    int set = -1;
    for (std::size_t i = 0; i < trafficData.trafficVariants.size(); ++i)
        if (trafficData.trafficVariants[i].name == track.TrafficSet) {
            set = static_cast<int>(i);
            break;
        }
    std::vector<std::string> laneOrder;
    std::map<std::string, std::vector<TrafficPoint>> lanes;
    for (const TrafficPoint& p : trafficData.trafficPoints) {
        // With the wanted set at index 2, points of variants 0 and 2 pass and those of variant 1
        // are dropped.
        if (p.variant != 0 && p.variant != set) continue;
        // The map orders lanes by id, so this list keeps the order of first appearance in the file
        // for spawning.
        if (!lanes.contains(p.trajectoryId)) laneOrder.push_back(p.trajectoryId);
        lanes[p.trajectoryId].push_back(p);
    }
    for (const std::string& lane : laneOrder) {
        const auto density = track.TrafficLanesData.find(lane);
        // A lane that the track data does not list is treated like one with density 0 and gets no
        // cars.
        if (density == track.TrafficLanesData.end() || density->second == 0) continue;
        auto& points = lanes[lane];
        // Thinning works on the index, so the points must first be in order along the lane; equal
        // times keep their file order.
        std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
        const int step = SpawnThinning::Step(density->second);
        if (step == 0) continue;
        // Drawn once per lane, so all points of the lane are thinned with the same offset.
        const int phase = engine::Random::Range(0, step);
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (!SpawnThinning::Spawns(static_cast<int>(i), step, phase)) continue;
            const TrafficPoint& point = points[i];
            TrafficConfig config;
            // Debug mode spawns the very car the point names, which also checks the file's ids
            // against the configuration.
            if (GlobalData::IsDebug) {
                const auto it = std::find_if(configs.begin(), configs.end(), [&](const auto& c) { return c.id == point.trafficId; });
                if (it == configs.end())
                    throw TrackFileError(file + ": no traffic configuration \"" + point.trafficId + "\"");
                config = *it;
            } else {
                config = Extensions::GetRandom(configs);
            }
            // Created under this object, which Init then stores as the car's home and OnDestroy
            // uses to find this controller.
            engine::GameObject* car = ResourcesManager::InstantiateTemplate(&gameObject(), kTemplate, {config.prefab});
            auto* control = car ? car->GetComponent<TrafficCarControl>() : nullptr;
            if (!control)
                throw TrackFileError("The traffic car \"Prefabs/Traffic/" + config.prefab + "\" is missing");
            control->Init(point);
            for (auto* gate : control->slalomTriggersList) {
                const bool* active = gate->side == SideTypes::Front  ? &point.frontPrize
                                     : gate->side == SideTypes::Back ? &point.rearPrize
                                     : gate->side == SideTypes::Left ? &point.leftPrize
                                                                     : &point.rightPrize;
                // Sets only the flag; a gate is shown or hidden by it in its own Reset.
                gate->isActive = *active;
            }
            trafficList.push_back(control);
        }
    }
}

void TrafficController::Reset() {
    for (auto* car : trafficList) car->Reset();
}

// Deactivate also brings home the cars that are riding on a race car.
void TrafficController::HideAllTraffic() {
    for (auto* car : trafficList) car->Deactivate();
}

// A carried car is a child of the car that hit it and would be destroyed with it. The others are
// left as they are.
void TrafficController::TakeBackFromCars() {
    for (auto* car : trafficList)
        if (car->IsCarried()) car->Deactivate();
}
