/** @file track_scenes.cpp Track scene builders and road object templates. */
#include "race/track/track_scenes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "car/look/car_materials.h"
#include "car/track/ramp_control.h"
#include "car/track/trajectory_controller.h"
#include "config/configurations.h"
#include "config/race_records.h"
#include "core/layers.h"
#include "core/tags.h"
#include "engine/animator.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/pose_math.h"
#include "engine/physics/rigidbody.h"
#include "race/race_controller.h"
#include "race/screens/camera/race_camera.h"
#include "race/track/nitro_lane_trigger.h"
#include "race/track/obstacle_control.h"
#include "race/track/obstacles_controller.h"
#include "race/track/prize_trigger.h"
#include "race/track/track_decor_controller.h"
#include "race/track/traffic_car_control.h"
#include "race/track/traffic_car_slalom_trigger.h"
#include "race/track/traffic_collider.h"
#include "race/track/traffic_controller.h"
#include "race/track/triggers_controller.h"

namespace TrackScenes {

namespace {

using engine::GameObject;
using engine::Vector3;

// Registers builders that the engine can run later: templates for prizes, traffic cars and
// obstacles, and a scene for each configured scene name and time of day. The overload taking the
// configurations registers the templates first, then groups the tracks by scene. Template builders
// assemble their objects from Volume and Child, and Put leaves a path that already has a template
// alone. When a scene is built, RoadBorders loads each road's lines and BorderBoxes lays the walls
// along them.
engine::BoxCollider& Volume(GameObject& object, const Vector3& size, bool trigger, const Vector3& center = {}) {
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.size = size;
    box.center = center;
    box.isTrigger = trigger;
    return box;
}

// Children go to the current engine, so one must exist whenever a builder runs.
GameObject& Child(GameObject& parent, const std::string& name) { return engine::Engine::Current().CreateObject(name, &parent); }

// A ramp's pick-up is a child of its own, so taking the prize leaves the ramp standing.
void Prize(GameObject& root, bool ramp) {
    GameObject& pickup = ramp ? Child(root, "prize") : root;
    pickup.SetTag(Tags::PRIZE);
    pickup.SetLayer(Layers::TRIGGERS);
    // Raising the centre by half the height rests the box on the road: 2 high and centred at 1, it
    // spans 0 to 2.
    Volume(pickup, {2, 2, 2}, true, {0, 1, 0});
    pickup.AddComponent<PrizeTrigger>();
    if (ramp) {
        GameObject& body = Child(root, "ramp");
        body.SetTag(Tags::RAMP);
        // Unlike the pick-up this box is solid, so the ramp can be driven on.
        Volume(body, {4, 1, 6}, false, {0, 0.5f, 0});
        body.AddComponent<RampControl>();
    }
}

void TrafficCar(GameObject& root, const std::string& prefab) {
    // The body box is what a race car pays damage for, once per car; the side volumes crash
    // the car. Its kinematic body lets ramps reach it.
    root.SetTag(Tags::TRAFFIC);
    root.AddComponent<engine::Animator>();
    root.AddComponent<TrafficCarControl>();
    root.AddComponent<engine::Rigidbody>().isKinematic = true;
    // The centre at 0.75 puts the bottom of the 1.5 high box at road level.
    Volume(root, {1.8f, 1.5f, 4.2f}, true, {0, 0.75f, 0});
    GameObject& body = Child(root, "body");
    body.AddComponent<engine::MeshRenderer>().SetMaterial(
        CarMaterials::Create(DataModel::MaterialType::body, nullptr, "Traffic/" + prefab));
    // Body and shadow are created ahead of the loop below because each side collider stores
    // pointers to both.
    GameObject& shadow = Child(root, "shadow");
    auto shadowMaterial = std::make_shared<engine::Material>("Car/Shadow");
    shadowMaterial->name = "Car/Shadow";
    shadow.AddComponent<engine::MeshRenderer>().SetMaterial(std::move(shadowMaterial));
    // Side volumes a car-length around the 2 m x 4.5 m body; the gates a lane's width out.
    struct Side {
        SideTypes side;
        Vector3 center, size, gateCenter;
    };
    // Each side box straddles a face of the root's box: that box ends at z = 4.2 / 2 = 2.1, and
    // the front volume covers 1.95 to 2.25.
    const Side sides[] = {{SideTypes::Front, {0, 0.75f, 2.1f}, {1.8f, 1.5f, 0.3f}, {0, 0.75f, 5}},
                          {SideTypes::Back, {0, 0.75f, -2.1f}, {1.8f, 1.5f, 0.3f}, {0, 0.75f, -5}},
                          {SideTypes::Left, {-0.9f, 0.75f, 0}, {0.3f, 1.5f, 4.2f}, {-2.5f, 0.75f, 0}},
                          {SideTypes::Right, {0.9f, 0.75f, 0}, {0.3f, 1.5f, 4.2f}, {2.5f, 0.75f, 0}}};
    // These follow the order of the sides above, since one index reads both arrays; reordering one
    // alone would mislabel the children.
    const char* names[] = {"front", "back", "left", "right"};
    for (std::size_t i = 0; i < 4; ++i) {
        GameObject& volume = Child(root, std::string("collider_") + names[i]);
        Volume(volume, sides[i].size, true, sides[i].center);
        auto& collider = volume.AddComponent<TrafficCollider>();
        collider.carSideType = sides[i].side;
        // Both objects belong to the same car as the collider, so the pointers stay within one
        // instance of the template.
        collider.body = &body;
        collider.shadow = &shadow;
        GameObject& gate = Child(root, std::string("slalom_") + names[i]);
        // Gates go on the trigger layer, while the crash volumes above keep the layer they were
        // created with.
        gate.SetLayer(Layers::TRIGGERS);
        Volume(gate, {1.5f, 1.5f, 1.5f}, true, sides[i].gateCenter);
        gate.AddComponent<TrafficCarSlalomTrigger>().side = sides[i].side;
    }
}

// The collider sits on the root beside the control, where a race car's collider looks for it.
void Obstacle(GameObject& root, const Vector3& size) {
    root.SetTag(Tags::OBSTACLES);
    root.SetLayer(Layers::OBSTACLES);
    root.AddComponent<engine::Animator>();
    root.AddComponent<ObstacleControl>();
    // The box is solid and stands on the ground: a height of 0.8 puts its centre at 0.4.
    Volume(root, size, false, {0, size.y / 2, 0});
    Child(root, "model");
}

constexpr float kBorderSegment = 20;  // metres of road per wall box
constexpr float kLaneHalfWidth = 2;   // from the outer lane line to the road's edge
constexpr float kHitInset = 0.5f;     // the hit volume lies this far inside the wall

/// A road's walls follow its centre line beyond the outer lanes: a solid wall and, just inside
/// it, a hit volume, one box per stretch of road, on the layer "TrackBorder".
void BorderBoxes(GameObject& border, const Trajectories::Trajectory& center, float offset, bool hit) {
    const int count = center.Count;
    // A single point has no direction, and the division by count - 1 below needs at least two.
    if (count < 2) return;
    // The floor of 0.01 keeps the next division finite when the line has no length.
    const float spacing = std::max(center.Distance / static_cast<float>(count - 1), 0.01f);
    // Converts metres to points: a spacing of 3 gives 20 / 3 = 6.67, so 7 points or about 21
    // metres. At least 1 is needed, or the loop would never advance.
    const int stride = std::max(1, static_cast<int>(std::round(kBorderSegment / spacing)));
    for (int from = 0, n = 0; from < count - 1; from += stride, ++n) {
        // Each stretch ends on the index where the next begins, and the last may be shorter: 10
        // points with stride 4 give 0-4, 4-8 and 8-9.
        const int to = std::min(from + stride, count - 1);
        const Vector3 a = center.GetPointWithOffsetByIndex(from, offset);
        // At the line's last point the sideways shift is borrowed from the start of the stretch,
        // so this final box runs parallel to the centre line between its two points.
        const Vector3 b = to == count - 1 ? center.GetPointByIndex(to) + (a - center.GetPointByIndex(from))
                                         : center.GetPointWithOffsetByIndex(to, offset);
        const Vector3 along = b - a;
        // Coinciding ends give no direction to turn the box to. The number still advances, so
        // segment names can skip one.
        if (along.Magnitude() <= 0) continue;
        GameObject& box = Child(border, "segment_" + std::to_string(n));
        box.SetLayer(Layers::TRACK_BORDER);
        // The box sits midway between its ends with its z axis along the stretch, which is why the
        // length goes into the z size below.
        engine::PoseMath::Place(box, (a + b) * 0.5f, engine::Quaternion::LookRotation(along));
        Volume(box, {0.5f, 2, along.Magnitude()}, hit, {0, 1, 0});
    }
}

void RoadBorders(engine::Engine& e, GameObject& parent, const std::string& scene, const std::string& road) {
    std::shared_ptr<Trajectories::Trajectory> center;
    float halfWidth = 0;
    try {
        center = Trajectories::TrajectoryController::LoadTrajectory(Trajectories::TrajectoryController::CENTER, scene,
                                                                    road, Trajectories::TrajectoryType::Center);
        // The road's half width is the larger distance of these two lanes from the centre,
        // measured at the first point only, so it is constant along the road.
        for (const char* lane : {"lane_1", "lane_4"}) {
            const auto line = Trajectories::TrajectoryController::LoadTrajectory(lane, scene, road, Trajectories::TrajectoryType::Lane);
            if (line->Count > 0 && center->Count > 0)
                halfWidth = std::max(halfWidth, (line->GetPointByIndex(0) - center->GetPointByIndex(0)).Magnitude());
        }
    } catch (const std::exception& error) {
        engine::Log::Error("[TrackScenes] the road borders of " + scene + "/" + road + " have no walls: " + error.what());
        // The centre may have loaded before a lane failed; dropping it prevents walls at a width
        // that was never fully measured. The border objects are still created below, just without
        // boxes.
        center.reset();
    }
    // With the outer lane 5.25 from the centre, the wall stands at 7.25 and the hit volume at
    // 6.75.
    halfWidth += kLaneHalfWidth;
    for (const char* side : {"colliderL", "colliderR", "hitcolliderL", "hitcolliderR"}) {
        GameObject& border = e.CreateObject(road + "_" + side, &parent);
        // The names carry the settings: the last letter gives the side and a leading 'h' marks a
        // hit volume. Renaming an entry therefore changes what gets built.
        const bool left = side[std::char_traits<char>::length(side) - 1] == 'L';
        const bool hit = side[0] == 'h';
        border.SetTag(left ? Tags::ROAD_BORDER_LEFT : Tags::ROAD_BORDER_RIGHT);
        border.SetLayer(Layers::TRACK_BORDER);
        // Left borders take a negative offset, and the hit flag makes their boxes triggers instead
        // of solid walls.
        if (center) BorderBoxes(border, *center, (left ? -1.0f : 1.0f) * (hit ? halfWidth - kHitInset : halfWidth), hit);
    }
}

void Put(engine::Resources& resources, const std::string& path, std::function<void(GameObject&)> build) {
    // The first registration wins, so a template provided earlier is kept and repeated calls add
    // nothing.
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
    // The name is captured by value because the builder can run long after this list is gone.
    for (const std::string& prefab : trafficPrefabs)
        Put(resources, "Prefabs/Traffic/" + prefab, [prefab](GameObject& root) { TrafficCar(root, prefab); });
    Put(resources, "Prefabs/TrackObjects/cone", [](GameObject& root) { Obstacle(root, {0.5f, 0.8f, 0.5f}); });
    Put(resources, "Prefabs/TrackObjects/barrier", [](GameObject& root) { Obstacle(root, {2.5f, 1, 0.6f}); });
}

void Register(engine::Engine& engine, const std::vector<TrackConfig>& tracks) {
    // Several tracks can share a scene, and the sets drop repeated roads, so each scene is
    // registered once per time of day and each road gets one group of borders.
    std::map<std::string, std::set<std::string>> roadsByScene;
    for (const TrackConfig& track : tracks) roadsByScene[track.scene].insert(track.road);
    for (const auto& [scene, roads] : roadsByScene) {
        for (const char* time : kTimesOfDay) {
            // Copies named anew: clang 14 cannot capture structured bindings.
            engine.RegisterScene(scene + "_" + time, [scene = scene, roads = roads](engine::Engine& e, engine::Scene&) {
                GameObject& track = e.CreateObject("Track");
                track.AddComponent<Trajectories::TrajectoryController>();
                track.AddComponent<TriggersController>();
                e.CreateObject("Traffic").AddComponent<TrafficController>();
                e.CreateObject("Obstacles").AddComponent<ObstaclesController>();
                // Keep other children off this object: the decor controller destroys everything
                // under it at each Init.
                e.CreateObject("Decor").AddComponent<TrackDecorController>();
                e.CreateObject("RaceController").AddComponent<RaceController>();
                GameObject& camera = e.CreateObject("Main Camera");
                camera.AddComponent<engine::Camera>();
                camera.AddComponent<RaceCamera>();
                GameObject& borders = e.CreateObject("RoadBorders");
                // Walls are built for every road of the scene, not just the one being raced,
                // because the builder does not know the race.
                for (const std::string& road : roads) RoadBorders(e, borders, scene, road);
            });
        }
    }
}

void Register(engine::Engine& engine, const Configurations& configurations) {
    std::vector<std::string> prefabs;
    // Each traffic row contributes one template; a prefab named twice is harmless, since Put skips
    // the second.
    for (const TrafficConfig& row : configurations.Traffic) prefabs.push_back(row.prefab);
    RegisterTemplates(prefabs);
    Register(engine, configurations.Tracks);
}

}  // namespace TrackScenes
