/** @file free_ride_scene.cpp The island's roads, spawn points and prize points. */
#include "race/kinds/free_ride_scene.h"

#include <string>

#include "cameras/follow/free_race_camera_advanced.h"
#include "config/configurations.h"
#include "engine/bezier_spline.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/pose_math.h"
#include "engine/physics/rigidbody.h"
#include "race/kinds/free_ride_player_spawns_controller.h"
#include "race/kinds/free_ride_prize_spawns_controller.h"
#include "race/kinds/free_ride_race_controller.h"
#include "race/kinds/freeride_traffic_controller.h"
#include "race/track/track_scenes.h"
#include "state/global_data.h"

namespace FreeRideScene {

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kHalf = 200;        // the ring's straights lie this far from the middle
constexpr float kCorner = 40;       // radius of the ring's rounded corners
constexpr float kCircle = 0.5523f;  // handle length of a quarter circle, as a share of its radius

/// One straight of the ring or a road across: from `from`, `length` metres along `along`.
struct Straight {
    Vector3 from;
    Vector3 along;
    float length;
};

// The ring runs anticlockwise seen from above: east along the south side, then north, west, south.
const Straight kRing[] = {
    {{-kHalf + kCorner, 0, -kHalf}, {1, 0, 0}, 2 * (kHalf - kCorner)},
    {{kHalf, 0, -kHalf + kCorner}, {0, 0, 1}, 2 * (kHalf - kCorner)},
    {{kHalf - kCorner, 0, kHalf}, {-1, 0, 0}, 2 * (kHalf - kCorner)},
    {{-kHalf, 0, kHalf - kCorner}, {0, 0, -1}, 2 * (kHalf - kCorner)},
};
const Straight kAcross[] = {
    {{-kHalf, 0, 0}, {1, 0, 0}, 2 * kHalf},
    {{0, 0, -kHalf}, {0, 0, 1}, 2 * kHalf},
};

// Metres from a ring straight's start: two spawn points, and five prizes ahead of them.
constexpr float kRingSpawns[] = {20, 130};
constexpr float kRingPrizes[] = {40, 100, 160, 220, 280};
// On the roads across: a spawn point at each end facing in, five prizes between.
constexpr float kAcrossPrizes[] = {50, 110, 170, 260, 330};

Vector3 At(const Straight& s, float metres) { return s.from + s.along * metres; }

void Point(GameObject& parent, const std::string& name, const Vector3& position, const Vector3& facing,
           std::vector<engine::Handle<GameObject>>& into) {
    GameObject& point = engine::Engine::Current().CreateObject(name, &parent);
    engine::PoseMath::Place(point, position, engine::Quaternion::LookRotation(facing));
    into.push_back(point.GetHandle());
}

}  // namespace

std::vector<std::shared_ptr<const engine::BezierSpline>> Roads() {
    std::vector<engine::BezierKnot> ring;
    for (const Straight& s : kRing) {
        const Vector3 end = At(s, s.length);
        const Vector3 third = s.along * (s.length / 3);
        const Vector3 bend = s.along * (kCorner * kCircle);
        // Each straight's two ends; the corner between straights bends by the handles.
        ring.push_back({s.from, s.from - bend, s.from + third});
        ring.push_back({end, end - third, end + bend});
    }
    std::vector<std::shared_ptr<const engine::BezierSpline>> roads;
    roads.push_back(std::make_shared<engine::BezierSpline>(std::move(ring), true));
    for (const Straight& s : kAcross) {
        const Vector3 end = At(s, s.length);
        const Vector3 third = s.along * (s.length / 3);
        roads.push_back(std::make_shared<engine::BezierSpline>(
            std::vector<engine::BezierKnot>{{s.from, s.from - third, s.from + third}, {end, end - third, end + third}},
            false));
    }
    return roads;
}

void Register(engine::Engine& engine) {
    engine.RegisterScene(kName, [](engine::Engine& e, engine::Scene&) {
        std::vector<std::string> prefabs;
        if (GlobalData::Configurations)
            for (const TrafficConfig& row : GlobalData::Configurations->Traffic) prefabs.push_back(row.prefab);
        TrackScenes::RegisterTemplates(prefabs);

        GameObject& spawns = e.CreateObject("PlayerSpawns");
        auto& players = spawns.AddComponent<FreeRidePlayerSpawnsController>();
        GameObject& prizeSpawns = e.CreateObject("PrizeSpawns");
        auto& prizes = prizeSpawns.AddComponent<FreeRidePrizeSpawnsController>();
        int spawn = 0, prize = 0;
        auto spawnAt = [&](const Vector3& at, const Vector3& facing) {
            Point(spawns, "spawn_" + std::to_string(++spawn), at, facing, players.points);
        };
        auto prizeAt = [&](const Vector3& at, const Vector3& facing) {
            Point(prizeSpawns, "prize_point_" + std::to_string(++prize), at, facing, prizes.points);
        };
        for (const Straight& s : kRing) {
            for (float m : kRingSpawns) spawnAt(At(s, m), s.along);
            for (float m : kRingPrizes) prizeAt(At(s, m), s.along);
        }
        for (const Straight& s : kAcross) {
            spawnAt(At(s, 10), s.along);
            spawnAt(At(s, s.length - 10), s.along * -1);
            for (float m : kAcrossPrizes) prizeAt(At(s, m), s.along);
        }

        e.CreateObject("FreeRideRaceController").AddComponent<FreeRideRaceController>();
        e.CreateObject("FreerideTraffic").AddComponent<FreerideTrafficController>().roads = Roads();
        GameObject& camera = e.CreateObject("Main Camera");
        camera.AddComponent<engine::Camera>();
        camera.AddComponent<FreeRaceCameraAdvanced>();
    });
}

}  // namespace FreeRideScene
