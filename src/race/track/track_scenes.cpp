/** @file track_scenes.cpp Track scene builders and road object templates. */
#include "race/track/track_scenes.h"

#include <map>
#include <set>

#include "config/race_records.h"
#include "core/layers.h"
#include "core/tags.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "race/race_controller.h"
#include "race/track/nitro_lane_trigger.h"
#include "race/track/obstacle_control.h"
#include "race/track/obstacles_controller.h"
#include "race/track/prize_trigger.h"
#include "race/track/ramp_control.h"
#include "race/track/track_decor_controller.h"
#include "race/track/traffic_car_control.h"
#include "race/track/traffic_car_slalom_trigger.h"
#include "race/track/traffic_collider.h"
#include "race/track/traffic_controller.h"
#include "race/track/trajectory_controller.h"
#include "race/track/triggers_controller.h"

namespace TrackScenes {

namespace {

using engine::GameObject;
using engine::Vector3;

engine::BoxCollider& Volume(GameObject& object, const Vector3& size, bool trigger, const Vector3& center = {}) {
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.size = size;
    box.center = center;
    box.isTrigger = trigger;
    return box;
}

GameObject& Child(GameObject& parent, const std::string& name) { return engine::Engine::Current().CreateObject(name, &parent); }

void Prize(GameObject& root, bool ramp) {
    root.SetTag(Tags::PRIZE);
    root.SetLayer(Layers::TRIGGERS);
    Volume(root, {2, 2, 2}, true, {0, 1, 0});
    root.AddComponent<PrizeTrigger>();
    if (ramp) {
        GameObject& body = Child(root, "ramp");
        body.SetTag(Tags::RAMP);
        Volume(body, {4, 1, 6}, false, {0, 0.5f, 0});
        body.AddComponent<RampControl>();
    }
}

void TrafficCar(GameObject& root) {
    root.AddComponent<engine::Animator>();
    root.AddComponent<TrafficCarControl>();
    GameObject& body = Child(root, "body");
    GameObject& shadow = Child(root, "shadow");
    // Side volumes a car-length around the 2 m x 4.5 m body; the gates a lane's width out.
    struct Side {
        SideTypes side;
        Vector3 center, size, gateCenter;
    };
    const Side sides[] = {{SideTypes::Front, {0, 0.75f, 2.1f}, {1.8f, 1.5f, 0.3f}, {0, 0.75f, 5}},
                          {SideTypes::Back, {0, 0.75f, -2.1f}, {1.8f, 1.5f, 0.3f}, {0, 0.75f, -5}},
                          {SideTypes::Left, {-0.9f, 0.75f, 0}, {0.3f, 1.5f, 4.2f}, {-2.5f, 0.75f, 0}},
                          {SideTypes::Right, {0.9f, 0.75f, 0}, {0.3f, 1.5f, 4.2f}, {2.5f, 0.75f, 0}}};
    const char* names[] = {"front", "back", "left", "right"};
    for (std::size_t i = 0; i < 4; ++i) {
        GameObject& volume = Child(body, std::string("collider_") + names[i]);
        volume.SetTag(Tags::TRAFFIC);
        Volume(volume, sides[i].size, true, sides[i].center);
        auto& collider = volume.AddComponent<TrafficCollider>();
        collider.carSideType = sides[i].side;
        collider.body = &body;
        collider.shadow = &shadow;
        GameObject& gate = Child(root, std::string("slalom_") + names[i]);
        gate.SetLayer(Layers::TRIGGERS);
        Volume(gate, {1.5f, 1.5f, 1.5f}, true, sides[i].gateCenter);
        gate.AddComponent<TrafficCarSlalomTrigger>().side = sides[i].side;
    }
}

void Obstacle(GameObject& root, const Vector3& size) {
    root.AddComponent<engine::Animator>();
    root.AddComponent<ObstacleControl>();
    GameObject& collider = Child(root, "collider");
    collider.SetTag(Tags::OBSTACLES);
    collider.SetLayer(Layers::OBSTACLES);
    Volume(collider, size, false, {0, size.y / 2, 0});
}

void Put(engine::Resources& resources, const std::string& path, std::function<void(GameObject&)> build) {
    if (!resources.Load<engine::Template>(path)) resources.RegisterTemplate(path, std::move(build));
}

}  // namespace

void RegisterTemplates(const std::vector<std::string>& trafficPrefabs) {
    if (!engine::Engine::Exists()) return;
    auto& resources = engine::Engine::Current().resources();
    Put(resources, "Prefabs/TrackObjects/Finish", [](GameObject& root) { Child(root, "finish_arch"); });
    Put(resources, "Prefabs/TrackObjects/FinishBarrel", [](GameObject& root) { Child(root, "barrel"); });
    for (const char* name : {"prize_silver", "prize_gold", "prize_nitro", "prize_time", "prize_chip", "prize_cups", "prize_xp"})
        Put(resources, std::string("Prefabs/Prizes/") + name, [](GameObject& root) { Prize(root, false); });
    for (const char* name : {"prize_ramp", "prize_ramp_l", "prize_ramp_r"})
        Put(resources, std::string("Prefabs/Prizes/") + name, [](GameObject& root) { Prize(root, true); });
    Put(resources, "Prefabs/Prizes/prize_nitro_lane", [](GameObject& root) {
        root.SetTag(Tags::NITRO);
        root.SetLayer(Layers::TRIGGERS);
        Volume(root, {2, 2, 2}, true, {0, 1, 0});
        root.AddComponent<NitroLaneTrigger>();
    });
    Put(resources, "Prefabs/Checkpoints/Checkpoint", [](GameObject& root) { Child(root, "checkpoint_gate"); });
    for (const std::string& prefab : trafficPrefabs)
        Put(resources, "Prefabs/Traffic/" + prefab, [](GameObject& root) { TrafficCar(root); });
    Put(resources, "Prefabs/TrackObjects/cone", [](GameObject& root) { Obstacle(root, {0.5f, 0.8f, 0.5f}); });
    Put(resources, "Prefabs/TrackObjects/barrier", [](GameObject& root) { Obstacle(root, {2.5f, 1, 0.6f}); });
}

void Register(engine::Engine& engine, const std::vector<TrackConfig>& tracks) {
    std::map<std::string, std::set<std::string>> roadsByScene;
    for (const TrackConfig& track : tracks) roadsByScene[track.scene].insert(track.road);
    for (const auto& [scene, roads] : roadsByScene) {
        for (const char* time : kTimesOfDay) {
            engine.RegisterScene(scene + "_" + time, [roads](engine::Engine& e, engine::Scene&) {
                GameObject& track = e.CreateObject("Track");
                track.AddComponent<Trajectories::TrajectoryController>();
                track.AddComponent<TriggersController>();
                e.CreateObject("Traffic").AddComponent<TrafficController>();
                e.CreateObject("Obstacles").AddComponent<ObstaclesController>();
                e.CreateObject("Decor").AddComponent<TrackDecorController>();
                e.CreateObject("RaceController").AddComponent<RaceController>();
                GameObject& borders = e.CreateObject("RoadBorders");
                for (const std::string& road : roads) {
                    for (const char* side : {"colliderL", "colliderR", "hitcolliderL", "hitcolliderR"}) {
                        GameObject& border = e.CreateObject(road + "_" + side, &borders);
                        const bool left = side[std::char_traits<char>::length(side) - 1] == 'L';
                        border.SetTag(left ? Tags::ROAD_BORDER_LEFT : Tags::ROAD_BORDER_RIGHT);
                        border.SetLayer(Layers::TRACK_BORDER);
                    }
                }
            });
        }
    }
}

}  // namespace TrackScenes
