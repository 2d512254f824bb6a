/** @file traffic_obstacles_test.cpp Traffic spawned by lane density, waiting, driving and crashing; obstacles placed, knocked over and put back. */
#include <gtest/gtest.h>

#include <cmath>

#include "car/drive/car_collision.h"
#include "car/track/trajectory_controller.h"
#include "car/track/trajectory_serializer.h"
#include "common/engine_fixture.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "core/layers.h"
#include "core/service_locator.h"
#include "core/tags.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/pose_math.h"
#include "engine/random.h"
#include "race/race_data.h"
#include "race/track/obstacle_control.h"
#include "race/track/obstacles_controller.h"
#include "race/track/road_trigger_events.h"
#include "race/track/track_file_reader.h"
#include "race/track/traffic_car_control.h"
#include "race/track/traffic_car_slalom_trigger.h"
#include "race/track/traffic_collider.h"
#include "race/track/traffic_controller.h"
#include "state/global_data.h"

using engine::Vector3;

namespace {

// The least a traffic car needs to crash into: transform() names the object that the crashed car
// is then attached to, and OnCarHit takes the hit without any effect.
class HittingCar : public engine::Component, public ICarCollision {
public:
    engine::GameObject& transform() override { return gameObject(); }
    float OnCarHit(float) override { return 0; }
};

// Sets up a straight road along +z with points one unit apart, so that a time on a trajectory
// reads directly as a distance: 0.3 lies at z 300. Tests fill in the track's set and densities,
// register the point files, and only then call Init.
class Road : public testing_support::EngineTest {
protected:
    Road() {
        race.Track = std::make_shared<TrackData>();
        race.Track->Scene = "TestScene";
        race.Track->Road = "road";
        std::vector<Vector3> center;
        for (int i = 0; i < 1000; ++i) center.push_back({0, 0, static_cast<float>(i)});
        // All six trajectories share the same points, so lanes differ by name only and a position
        // check holds for whichever lane a car is on.
        for (const char* id : {"center", "jitter", "lane_1", "lane_2", "lane_3", "lane_4"}) PutText(id, Line(center));
        auto config = std::make_shared<Configurations>();
        config->Traffic = {{"sedan", "sedan"}};
        GlobalData::Configurations = config;
        // Child order matters to the tests below. For each side the hit volume comes first and the
        // slalom gate second, in the order front, back, left, right; that gives the order of
        // slalomTriggersList and makes children()[0] the front volume.
        engine().resources().RegisterTemplate("Prefabs/Traffic/sedan", [](engine::GameObject& car) {
            car.SetTag(Tags::TRAFFIC);
            car.AddComponent<engine::Animator>();
            car.AddComponent<TrafficCarControl>();
            // The lambda captures nothing, so it asks for the current engine instead of using the
            // fixture's. The local name does not get in the way of engine::BoxCollider, because
            // lookup before :: considers only namespaces, types and templates.
            auto& engine = engine::Engine::Current();
            for (SideTypes side : {SideTypes::Front, SideTypes::Back, SideTypes::Left, SideTypes::Right}) {
                auto& volume = engine.CreateObject("side", &car);
                auto& box = volume.AddComponent<engine::BoxCollider>();
                box.isTrigger = true;
                volume.AddComponent<TrafficCollider>().carSideType = side;
                auto& gate = engine.CreateObject("gate", &car);
                gate.AddComponent<engine::BoxCollider>().isTrigger = true;
                gate.AddComponent<TrafficCarSlalomTrigger>().side = side;
            }
        });
        engine().resources().RegisterTemplate("Prefabs/TrackObjects/cone", [](engine::GameObject& o) {
            o.AddComponent<engine::Animator>();
            o.AddComponent<ObstacleControl>();
            // The collider sits on a tagged child, not on the cone itself, so code that wants it
            // has to search the children.
            auto& part = engine::Engine::Current().CreateObject("collider", &o);
            part.SetTag(Tags::OBSTACLES);
            part.AddComponent<engine::BoxCollider>();
        });
        // One object carries all three controllers. Cars and obstacles are its children until a
        // crash moves them to whatever hit them.
        auto& object = engine().CreateObject("Track");
        trajectories = &object.AddComponent<Trajectories::TrajectoryController>();
        traffic = &object.AddComponent<TrafficController>();
        obstacles = &object.AddComponent<ObstaclesController>();
    }
    // The configuration is global and would otherwise reach the next test.
    ~Road() override { GlobalData::Configurations.reset(); }

    static std::string Line(const std::vector<Vector3>& points) {
        return Trajectories::TrajectorySerializer::WriteTrajectory(points);
    }
    void PutText(const std::string& id, const std::string& text) {
        auto asset = std::make_shared<engine::TextAsset>();
        asset->text = text;
        // The folders repeat Scene and Road from the constructor; a change to one of them without
        // the other leaves the files unfound.
        engine().resources().Register("Trajectories/TestScene/road/" + id, asset);
    }
    /// `count` points of set `variant` on a lane, 0.01 apart from 0.1.
    static std::string Points(const char* lane, int count, int variant = 0) {
        // Points("lane_1", 3) yields times 0.10, 0.11 and 0.12. The result has no surrounding
        // brackets, so callers can join several lists with a comma.
        std::string list;
        for (int i = 0; i < count; ++i)
            list += std::string(list.empty() ? "" : ",") + "{\"trajectoryId\":\"" + lane + "\",\"variant\":" +
                    std::to_string(variant) + ",\"time\":" + std::to_string(0.1 + 0.01 * i) + "}";
        return list;
    }
    // Trajectories come first because cars are placed on them. Init fills trafficList and Reset
    // puts the cars into their starting state.
    void InitTraffic() {
        trajectories->Init(*race.Track);
        traffic->Init(race);
        traffic->Reset();
    }
    int OnLane(const std::string& lane) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (auto* car : traffic->trafficList) n += car->trajectoryId == lane;
        return n;
    }

    // Shared by all controllers: tests change the track behind it and call Init again to apply the
    // change.
    RaceData race;
    // The engine object owns the components; these pointers only refer to them.
    Trajectories::TrajectoryController* trajectories = nullptr;
    TrafficController* traffic = nullptr;
    ObstaclesController* obstacles = nullptr;
};

TEST_F(Road, ControllersRegisterAsServices) {
    EXPECT_EQ(ServiceLocator::Resolve<TrafficController>(), traffic);
    EXPECT_EQ(ServiceLocator::Resolve<ObstaclesController>(), obstacles);
}

TEST_F(Road, LaneDensitiesThinEveryLaneFromARandomFirst) {
    // Variants are numbered by their place in trafficVariants, so "c" is number 2. The three
    // lane_4 points of variant 1 belong to "b" and must not be counted.
    PutText("traffic", "{\"trafficVariants\":[{\"name\":\"a\"},{\"name\":\"b\"},{\"name\":\"c\"}],\"trafficPoints\":[" +
                           Points("lane_1", 8) + "," + Points("lane_2", 8) + "," + Points("lane_3", 8) + "," +
                           Points("lane_4", 8, 2) + "," + Points("lane_4", 3, 1) + "]}");
    race.Track->TrafficSet = "c";
    race.Track->TrafficLanesData = {{"lane_1", 1}, {"lane_2", 0.5f}, {"lane_4", 0.25f}};  // lane_3: none
    // The seed makes a failure repeatable, but the expected counts do not depend on it: 8 points
    // divide evenly by a step of 2 or 4, so any first point gives 4 or 2 cars.
    engine::Random::Seed(7);
    InitTraffic();
    EXPECT_EQ(OnLane("lane_1"), 8);
    EXPECT_EQ(OnLane("lane_2"), 4);
    EXPECT_EQ(OnLane("lane_3"), 0);
    EXPECT_EQ(OnLane("lane_4"), 2);  // set "c" only, every fourth

    // Lanes come in order of first appearance, each sorted by time.
    ASSERT_FALSE(traffic->trafficList.empty());
    EXPECT_EQ(traffic->trafficList.front()->trajectoryId, "lane_1");
}

TEST_F(Road, OneSeedSpawnsTheSameTraffic) {
    PutText("traffic", "{\"trafficPoints\":[" + Points("lane_1", 12) + "," + Points("lane_2", 12) + "]}");
    race.Track->TrafficSet = "a";
    race.Track->TrafficLanesData = {{"lane_1", 0.25f}, {"lane_2", 0.5f}};
    trajectories->Init(*race.Track);
    const auto spawned = [&](TrafficController& controller) {
        // Seeded inside the helper, right before Init, so both controllers draw the same numbers
        // from the start.
        engine::Random::Seed(11);
        controller.Init(race);
        std::vector<std::pair<std::string, float>> cars;
        for (auto* car : controller.trafficList) cars.emplace_back(car->trajectoryId, car->trajectoryTime);
        return cars;
    };
    const auto first = spawned(*traffic);
    // A second controller on its own object starts with an empty list, so equal results come from
    // the seed and not from cars left over.
    auto& again = engine().CreateObject("Again").AddComponent<TrafficController>();
    EXPECT_EQ(spawned(again), first);
    // 12 points at density 0.25 give 3 cars, and 12 at 0.5 give 6.
    EXPECT_EQ(first.size(), 3u + 6u);
}

TEST_F(Road, VariantZeroSpawnsInEverySetAndDensitiesOfTwoNone) {
    // Points writes variant 0 by default, and such points spawn although the file lists no variant
    // called "unknown".
    PutText("traffic", "{\"trafficPoints\":[" + Points("lane_1", 3) + "," + Points("lane_2", 3) + "]}");
    race.Track->TrafficSet = "unknown";
    race.Track->TrafficLanesData = {{"lane_1", 1}, {"lane_2", 2}};
    InitTraffic();
    EXPECT_EQ(OnLane("lane_1"), 3);
    // A density of 2 does not double the traffic; the lane stays empty.
    EXPECT_EQ(OnLane("lane_2"), 0);
}

TEST_F(Road, MissingTrafficFileStopsTheSetUpAndNoSetSpawnsNothing) {
    trajectories->Init(*race.Track);
    // Without a set the missing file is no error. Once a set is named, the same call on the same
    // track throws.
    EXPECT_NO_THROW(traffic->Init(race));
    race.Track->TrafficSet = "a";
    EXPECT_THROW(traffic->Init(race), TrackFileError);
}

TEST_F(Road, AnEmptyTrafficTableSpawnsNothingAndNamesTheSet) {
    PutText("traffic", "{\"trafficPoints\":[" + Points("lane_1", 3) + "]}");
    // GlobalData exposes the configuration as const. The cast is well defined because the
    // constructor created the object as non-const.
    std::const_pointer_cast<Configurations>(GlobalData::Configurations)->Traffic.clear();
    race.Track->TrafficSet = "all_lanes_00";
    race.Track->TrafficLanesData = {{"lane_1", 1}};
    // Has to exist before InitTraffic, or the message would be logged before anyone listens.
    testing_support::LogCapture log;
    InitTraffic();
    EXPECT_TRUE(traffic->trafficList.empty());
    bool named = false;
    for (const auto& e : log.entries) named |= e.text.find("all_lanes_00") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(Road, ACarWithAZoneWaitsForRunAndRemoveTakesItOff) {
    // Each car carries its own trigger id, 3 and 4, so one event can be checked against a car it
    // is meant for and one it is not.
    PutText("traffic", R"({"trafficPoints":[{"time":0.2,"triggerId":3},{"time":0.3,"triggerId":4}]})");
    race.Track->TrafficSet = "a";
    race.Track->TrafficLanesData = {{"lane_1", 1}};
    InitTraffic();
    ASSERT_EQ(traffic->trafficList.size(), 2u);
    TrafficCarControl& waiting = *traffic->trafficList[0];
    // Frames alone do not move a car that has a trigger id; it keeps its start time until the
    // matching RUN arrives.
    Frames(10);
    EXPECT_FLOAT_EQ(waiting.trajectoryTime, 0.2f);
    // Zone 2 belongs to neither car, so the waiting one must ignore it.
    TrafficTriggerEvent other(TrafficTriggerEvent::RUN, 2);
    EventManager::DispatchEvent(other);
    Frames(10);
    EXPECT_FLOAT_EQ(waiting.trajectoryTime, 0.2f);
    TrafficTriggerEvent run(TrafficTriggerEvent::RUN, 3);
    EventManager::DispatchEvent(run);
    Frames(10);
    EXPECT_GT(waiting.trajectoryTime, 0.2f);
    EXPECT_GT(engine::PoseMath::Of(waiting.gameObject()).position.z, 200);

    TrafficTriggerEvent remove(TrafficTriggerEvent::REMOVE, 4);
    EventManager::DispatchEvent(remove);
    // Takes effect during the dispatch, with no frame in between. The car is switched off but
    // stays in trafficList, so the index remains valid.
    EXPECT_FALSE(traffic->trafficList[1]->gameObject().activeSelf());
}

TEST_F(Road, AnOppositeCarDrivesTowardTheStartFacingIt) {
    PutText("traffic", R"({"trafficPoints":[{"time":0.3,"direction":-1,"speed":20}]})");
    race.Track->TrafficSet = "a";
    race.Track->TrafficLanesData = {{"lane_1", 1}};
    InitTraffic();
    TrafficCarControl& car = *traffic->trafficList.at(0);
    // Started directly, as this point has no trigger id for an event to match.
    car.Run();
    Frames(30);
    EXPECT_LT(car.trajectoryTime, 0.3f);
    const auto pose = engine::PoseMath::Of(car.gameObject());
    EXPECT_LT(pose.position.z, 300);
    // Turns the local forward axis by the car's rotation. A z of -1 means a half turn on this +z
    // road, so the car faces the way it drives.
    const Vector3 forward = pose.rotation * Vector3{0, 0, 1};
    EXPECT_NEAR(forward.z, -1, 1e-4);
}

TEST_F(Road, CrashStatesBySideAndResetRestoresEveryCar) {
    EXPECT_EQ(TrafficCollider::CrashState(SideTypes::Front), 1);
    EXPECT_EQ(TrafficCollider::CrashState(SideTypes::Back), 2);
    // The numbers do not follow the order in which the sides are listed: left is 4 and right is 3.
    EXPECT_EQ(TrafficCollider::CrashState(SideTypes::Left), 4);
    EXPECT_EQ(TrafficCollider::CrashState(SideTypes::Right), 3);

    PutText("traffic", R"({"trafficPoints":[{"time":0.3,"frontPrize":true,"rightPrize":false}]})");
    race.Track->TrafficSet = "a";
    race.Track->TrafficLanesData = {{"lane_1", 1}};
    InitTraffic();
    TrafficCarControl& car = *traffic->trafficList.at(0);
    // Front is switched on and right off by the point itself. Back and left are not mentioned in
    // it, and the result shows that they default to off and on.
    std::vector<bool> gates;
    for (auto* g : car.slalomTriggersList) gates.push_back(g->gameObject().activeSelf());
    EXPECT_EQ(gates, (std::vector<bool>{true, false, true, false}));  // front, back, left, right

    auto& hitter = engine().CreateObject("Player");
    hitter.AddComponent<HittingCar>();
    auto& hitBox = hitter.AddComponent<engine::BoxCollider>();
    TrafficCollider* left = nullptr;
    for (auto* child : car.gameObject().children())
        if (auto* c = child->GetComponent<TrafficCollider>(); c && c->carSideType == SideTypes::Left) left = c;
    // Stops the test here if no left volume was found, as the next line dereferences it.
    ASSERT_TRUE(left);
    // Called directly, so the test needs no physics step and decides which side is hit.
    left->OnTriggerEnter(hitBox);
    EXPECT_TRUE(car.isCrashed());
    EXPECT_EQ(car.animator->GetInteger("state"), 4);
    // The wreck now hangs on the car that hit it and moves along with it.
    EXPECT_EQ(car.gameObject().parent(), &hitter);
    for (auto* g : car.slalomTriggersList) EXPECT_FALSE(g->gameObject().activeSelf());
    // The gates go off at once, while the hit volume is only checked after a frame.
    Frames(1);
    EXPECT_FALSE(left->gameObject().activeSelf());

    // Has to undo each effect of the crash: the flag, the parent, the animator state, the hit
    // volume, the gates with their own on and off pattern, and the position.
    traffic->Reset();
    EXPECT_FALSE(car.isCrashed());
    EXPECT_EQ(car.gameObject().parent(), &traffic->gameObject());
    EXPECT_EQ(car.animator->GetInteger("state"), 0);
    EXPECT_TRUE(left->gameObject().activeSelf());
    gates.clear();
    for (auto* g : car.slalomTriggersList) gates.push_back(g->gameObject().activeSelf());
    EXPECT_EQ(gates, (std::vector<bool>{true, false, true, false}));
    EXPECT_NEAR(engine::PoseMath::Of(car.gameObject()).position.z, 300, 1e-2);
}

TEST_F(Road, ARampTakesACarOffSilently) {
    PutText("traffic", R"({"trafficPoints":[{"time":0.3}]})");
    race.Track->TrafficSet = "a";
    race.Track->TrafficLanesData = {{"lane_1", 1}};
    InitTraffic();
    TrafficCarControl& car = *traffic->trafficList.at(0);
    auto& ramp = engine().CreateObject("ramp");
    ramp.SetTag(Tags::RAMP);
    auto& box = ramp.AddComponent<engine::BoxCollider>();
    // children()[0] is the front volume, the first child the template creates. The ramp is known
    // by its tag alone and carries no ICarCollision.
    car.gameObject().children()[0]->GetComponent<TrafficCollider>()->OnTriggerEnter(box);
    EXPECT_TRUE(car.isCrashed());
    EXPECT_FALSE(car.gameObject().activeSelf());
    // The car counts as crashed and disappears, but its animator state stays 0, unlike a hit by
    // another car.
    EXPECT_EQ(car.animator->GetInteger("state"), 0);
}

TEST_F(Road, ObstaclesByDensityFacingBackAndPutBackAfterACrash) {
    race.Track->ObstaclesSet = "var1";
    trajectories->Init(*race.Track);
    // A set is named but its file is missing. For obstacles that means an empty road, whereas
    // traffic throws in the same situation.
    EXPECT_NO_THROW(obstacles->Init(race));  // no file: no obstacles
    EXPECT_TRUE(obstacles->obstacleList.empty());

    std::string points;
    for (int i = 0; i < 6; ++i)
        points += std::string(points.empty() ? "" : ",") + "{\"obstacleId\":\"cone\",\"time\":" + std::to_string(0.1 + 0.1 * i) + "}";
    PutText("obstacles", "{\"obstacleVariants\":[{\"name\":\"var1\"}],\"obstaclePoints\":[" + points + "]}");
    // Six cones stand at times 0.1 to 0.6; density 0.5 keeps 3 of them.
    race.Track->ObstaclesDensity = 0.5f;
    obstacles->Init(race);
    ASSERT_EQ(obstacles->obstacleList.size(), 3u);
    ObstacleControl& cone = *obstacles->obstacleList[0];
    // Kept from before the crash, to compare with the position after Reset.
    const auto pose = engine::PoseMath::Of(cone.gameObject());
    EXPECT_NEAR((pose.rotation * Vector3{0, 0, 1}).z, -1, 1e-4);  // default angles on a +z road
    EXPECT_EQ(cone.gameObject().layer(), Layers::OBSTACLES);

    auto& hitter = engine().CreateObject("Player");
    // Crash takes the hitting object as an argument, so a plain object without any component will
    // do here.
    cone.Crash(1, hitter);
    auto* collider = cone.gameObject().GetComponentInChildren<engine::BoxCollider>();
    // Only the collider is disabled. Reset must enable it again, or the cone could no longer be
    // hit.
    EXPECT_FALSE(collider->enabled());
    EXPECT_EQ(cone.gameObject().parent(), &hitter);
    obstacles->Reset();
    EXPECT_TRUE(collider->enabled());
    EXPECT_FALSE(cone.isActivated);
    EXPECT_EQ(cone.gameObject().parent(), &obstacles->gameObject());
    EXPECT_EQ(cone.animator->GetInteger("state"), 0);
    EXPECT_EQ(engine::PoseMath::Of(cone.gameObject()).position, pose.position);
}

TEST_F(Road, ObstacleDensitiesAboveTwoOrZeroPlaceNothing) {
    PutText("obstacles", R"({"obstaclePoints":[{"obstacleId":"cone","time":0.2},{"obstacleId":"cone","time":0.3}]})");
    race.Track->ObstaclesSet = "var1";
    trajectories->Init(*race.Track);
    // Init runs on the same controller for each density, and each run must end with an empty list:
    // 2.5 is not treated as full density.
    for (float density : {0.0f, -1.0f, 2.5f}) {
        race.Track->ObstaclesDensity = density;
        obstacles->Init(race);
        EXPECT_TRUE(obstacles->obstacleList.empty()) << density;
    }
}

}  // namespace
