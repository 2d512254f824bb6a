/** @file road_contacts_test.cpp Cars driving through the built-in zones, traffic and obstacles:
 * what they raise, crash and put back. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "car/drive/bot_car_control.h"
#include "car/drive/car_collider.h"
#include "car/drive/free_ride_car_control.h"
#include "car/drive/nitro_car_modifier.h"
#include "car/drive/player_car_control.h"
#include "car/drive/race_phase_changed_event.h"
#include "car/track/trajectory_controller.h"
#include "car/track/trajectory_serializer.h"
#include "common/engine_fixture.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/pose_math.h"
#include "engine/physics/rigidbody.h"
#include "race/race_data.h"
#include "race/track/obstacle_control.h"
#include "race/track/obstacles_controller.h"
#include "race/track/road_trigger_events.h"
#include "race/track/track_scenes.h"
#include "race/track/traffic_car_control.h"
#include "race/track/traffic_car_slalom_trigger.h"
#include "race/track/traffic_controller.h"
#include "race/track/triggers_controller.h"
#include "state/global_data.h"

using engine::Vector3;

namespace {

/// What the zones raised on the bus, in order.
struct Heard {
    // Adds one listener for each name in kNames. The handler holds a raw this, so the object must
    // stay where it is while it listens, and the key (this, 0) lets the destructor remove the
    // listener again. Each event becomes its type plus details where it has them, such as
    // "PrizeObtained SILVER 100" or "run 1", so a test can compare the whole list at once.
    Heard() {
        for (const char* name : kNames)
            EventManager::AddEventListener(
                name, Events::EventHandler::Keyed(this, 0, [this](Events::Event& e) {
                    std::string line = e.Type();
                    if (auto* prize = dynamic_cast<PrizeObtainedEvent*>(&e))
                        line += " " + prize->Prize().id + " " +
                                std::to_string(static_cast<int>(prize->Prize().amount));
                    if (auto* zone = dynamic_cast<TrafficTriggerEvent*>(&e))
                        line += " " + std::to_string(zone->Id());
                    events.push_back(line);
                }));
    }
    // Removal goes by the key alone, so an empty function will do. Without it, a later event would
    // call into a dead object.
    ~Heard() {
        for (const char* name : kNames)
            EventManager::RemoveEventListener(name, Events::EventHandler::Keyed(this, 0, {}));
    }
    static constexpr const char* kNames[] = {CheckpointObtainedEvent::CHECKPOINT_OBTAINED,
                                             PrizeObtainedEvent::PRIZE_OBTAINED,
                                             TrafficTriggerEvent::RUN, TrafficTriggerEvent::REMOVE,
                                             TrafficCarSlalomTrigger::SLALOM_OBTAINED};
    std::vector<std::string> events;
};

/// A straight road along +z, 1 m a point; lane n lies at x = 3n - 7.5 (lanes 3 m apart).
class RoadContacts : public testing_support::EngineTest {
protected:
    // Registers the centre, jitter and lane lines as text assets and fills the configuration and
    // templates, but sets up no race. A test first puts its own traffic or obstacle file and fills
    // in race, then calls LoadRoad.
    RoadContacts() {
        race.Track = std::make_shared<TrackData>();
        race.Track->Scene = "TestScene";
        race.Track->Road = "road";
        std::vector<Vector3> center;
        // With 1000 points 1 m apart, a time of 0.3 lies at about z = 300. The tests choose their
        // start and end positions by this.
        for (int i = 0; i < 1000; ++i) center.push_back({0, 0, static_cast<float>(i)});
        Put("center", Line(center));
        Put("jitter", Line(center));
        for (int lane = 1; lane <= 4; ++lane) {
            std::vector<Vector3> points;
            for (const Vector3& p : center) points.push_back({LaneX(lane), 0, p.z});
            Put("lane_" + std::to_string(lane), Line(points));
        }
        auto config = std::make_shared<Configurations>();
        // The prefab named here must also be registered as a template below.
        config->Traffic = {{"traffic_sedan", "sedan"}};
        GlobalData::Configurations = config;
        TrackScenes::RegisterTemplates({"sedan"});
        auto& track = engine().CreateObject("Track");
        trajectories = &track.AddComponent<Trajectories::TrajectoryController>();
        triggers = &track.AddComponent<TriggersController>();
        traffic = &engine().CreateObject("Traffic").AddComponent<TrafficController>();
        obstacles = &engine().CreateObject("Obstacles").AddComponent<ObstaclesController>();
    }
    // Clears the global configuration so that the next test does not inherit it.
    ~RoadContacts() override { GlobalData::Configurations.reset(); }

    // Lanes 1 to 4 give -4.5, -1.5, 1.5 and 4.5, so no lane lies on the centre line at x = 0.
    static float LaneX(int lane) { return 3.0f * static_cast<float>(lane) - 7.5f; }
    static std::string Line(const std::vector<Vector3>& points) {
        return Trajectories::TrajectorySerializer::WriteTrajectory(points);
    }
    // Registers a text under the path built from the fixture's scene and road names. It has to run
    // before the Init that reads the file.
    void Put(const std::string& id, const std::string& text) {
        auto asset = std::make_shared<engine::TextAsset>();
        asset->text = text;
        engine().resources().Register("Trajectories/TestScene/road/" + id, asset);
    }
    // Sets up the race in dependency order: the zone file, then the lines, then the controllers
    // that place things along them. The Resets come after all the Inits and bring everything to
    // its starting state, just as a restart does in the tests.
    void LoadRoad(const std::string& data) {
        Put("data", data);
        trajectories->Init(*race.Track);
        triggers->Init(race);
        traffic->Init(race);
        obstacles->Init(race);
        triggers->Reset();
        traffic->Reset();
        obstacles->Reset();
    }

    /// A race car of kind C: kinematic body, body box and the driving model's collider.
    template <typename C>
    C& Car(const std::string& name, int lane, float z) {
        auto& object = engine().CreateObject(name);
        auto& control = object.AddComponent<C>();
        control.isCalcPhysics = false;  // moved by the test
        auto& body = object.AddComponent<engine::Rigidbody>();
        body.isKinematic = true;
        auto& box = object.AddComponent<engine::BoxCollider>();
        // Half of the 1.4 m height, so the box stands on the road. Lengthwise it reaches 2.1 m
        // before and behind the car's position.
        box.center = {0, 0.7f, 0};
        box.size = {1.8f, 1.4f, 4.2f};
        auto& collider = object.AddComponent<CarCollider>();
        collider.car = &control;
        // Decided by the type C at compile time, so just the PlayerCarControl cars count as the
        // player.
        collider.isPlayer = std::is_same_v<C, PlayerCarControl>;
        // Puts the car at its start directly, while DriveTo moves it there by a sweep that touches
        // what lies between.
        body.SetPose({LaneX(lane), 0, z}, {});
        return control;
    }
    /// Moves the car's body to z on its lane in one swept physics step.
    void DriveTo(engine::GameObject& car, float z, float x) {
        // One frame passes at the old position before the move, so that the sweep starts from
        // there. A drive from 150 to 250 therefore meets a zone at 200 although the car's box
        // touches it at neither end.
        Frames(1);
        car.GetComponent<engine::Rigidbody>()->MovePosition({x, 0, z});
        Frames(1, 0.02f);
    }
    void DriveTo(engine::GameObject& car, float z) {
        // Keeps the car's present x, so a car set beside its lane stays on that course.
        DriveTo(car, z, engine::PoseMath::Of(car).position.x);
    }

    /// Found whether active or not.
    engine::GameObject* Named(const std::string& name) const {
        // Walks the list of all objects and returns the first with the name, or null. The tests
        // need this for things that are switched off when taken.
        for (engine::GameObject* object : engine::Engine::Current().AllObjects())
            if (object->name() == name) return object;
        return nullptr;
    }

    RaceData race;
    Trajectories::TrajectoryController* trajectories = nullptr;
    TriggersController* triggers = nullptr;
    TrafficController* traffic = nullptr;
    ObstaclesController* obstacles = nullptr;
};

// Zones at 0.2 (checkpoint), 0.3 (prize slot), 0.4 (traffic zone 0), 0.5 (traffic zone 1).
constexpr const char* kZones = R"({"checkpointVariants":[{"name":"A"}],
    "checkpointRoadTriggers":[{"time":0.2,"variant":0}],
    "prizeRoadTriggers":[{"time":0.3}],
    "trafficRoadTriggers":[{"time":0.4},{"time":0.5}]})";

// The zones in play are the checkpoint at z = 200 and the silver prize at z = 300. The bot and the
// player turn back or stop at 250, so they never reach the prize, while the free-ride car crosses
// both.
TEST_F(RoadContacts, BotsAndFreeRideCarsPassCheckpointsAndOnlyThePlayerTakesThemOnce) {
    race.Track->CheckpointSet = "A";
    race.BonusPrizes = {{"SILVER", 100}};
    LoadRoad(kZones);
    Heard heard;
    engine::GameObject* checkpoint = Named("CheckpointTrigger_0");
    ASSERT_TRUE(checkpoint);

    auto& bot = Car<BotCarControl>("bot", 2, 150);
    DriveTo(bot.gameObject(), 250);
    EXPECT_TRUE(checkpoint->activeSelf());

    // A free-ride car is no race car: it takes the prize and leaves the checkpoint.
    auto& freeRide = engine().CreateObject("freeRide");
    // Built by hand because Car sets up members of a race car control and links it to a
    // CarCollider.
    freeRide.AddComponent<FreeRideCarControl>();
    freeRide.AddComponent<engine::Rigidbody>().isKinematic = true;
    freeRide.AddComponent<engine::BoxCollider>().size = {1.8f, 1.4f, 4.2f};
    freeRide.GetComponent<engine::Rigidbody>()->SetPose({0, 0, 150}, {});
    DriveTo(freeRide, 350);
    EXPECT_EQ(heard.events, std::vector<std::string>{"PrizeObtained SILVER 100"});
    EXPECT_TRUE(checkpoint->activeSelf());

    // The free-ride car has taken the prize, so the zones are put back and the list emptied before
    // the player's turn.
    triggers->Reset();
    heard.events.clear();
    auto& player = Car<PlayerCarControl>("player", 3, 150);
    DriveTo(player.gameObject(), 250);
    DriveTo(player.gameObject(), 150);  // back through it: taken already
    DriveTo(player.gameObject(), 250);
    EXPECT_EQ(heard.events, std::vector<std::string>{"CheckpointObtained"});
    EXPECT_FALSE(checkpoint->activeSelf());
    triggers->Reset();
    EXPECT_TRUE(checkpoint->activeSelf());
}

TEST_F(RoadContacts, TakingARampPrizeLeavesTheRampStandingAndARestartShowsThePrizeAgain) {
    race.BonusPrizes = {{"RAMP", 0}};
    LoadRoad(kZones);
    Heard heard;
    engine::GameObject* model = Named("PrizeTrigger_0");
    ASSERT_TRUE(model);
    engine::GameObject* ramp = Named("ramp");
    engine::GameObject* pickup = Named("prize");
    ASSERT_TRUE(ramp && pickup);
    EXPECT_TRUE(ramp->CompareTag("Ramp"));
    auto& player = Car<PlayerCarControl>("player", 2, 280);
    // The prize stands on the centre line, so the car is moved from its lane at x = -1.5 to x = 0
    // before it drives.
    player.gameObject().GetComponent<engine::Rigidbody>()->SetPose({0, 0, 280}, {});
    DriveTo(player.gameObject(), 320);
    EXPECT_EQ(heard.events, std::vector<std::string>{"PrizeObtained RAMP 0"});
    EXPECT_FALSE(pickup->activeSelf());
    // Looks at the whole chain of parents: hiding a parent of the ramp along with the prize would
    // fail here, even with the ramp itself still active.
    EXPECT_TRUE(ramp->activeInHierarchy());
    triggers->Reset();
    EXPECT_TRUE(pickup->activeInHierarchy());
}

// Zone 0 lies at z = 400 and zone 1 at z = 500. The bot crosses zone 0, which raises REMOVE and
// switches the zone off. The player then drives through both places, but zone 0 no longer answers,
// so the one thing heard from that drive is "run 1".
TEST_F(RoadContacts, ATrafficZoneReachedFirstByABotRemovesItsCarsAndReleasesNothingLater) {
    LoadRoad(kZones);
    Heard heard;
    auto& bot = Car<BotCarControl>("bot", 2, 350);
    DriveTo(bot.gameObject(), 450);
    auto& player = Car<PlayerCarControl>("player", 3, 350);
    DriveTo(player.gameObject(), 550);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"REMOVE 0", "run 1"}));
    EXPECT_FALSE(Named("TrafficTrigger_0")->activeSelf());
    EXPECT_FALSE(Named("TrafficTrigger_1")->activeSelf());
}

TEST_F(RoadContacts, ANitroLaneRefillsEveryCarAndPaysThePlayerOnly) {
    race.NitroLaneItems = {{25, 0.5f, 1, 0, 1, 0.01f}};  // lane index 1: "lane_2"
    // An empty zone file: the nitro lane comes from the race data, not from the road's zones.
    LoadRoad("{}");
    engine::GameObject* item = Named("NitroLaneTrigger_0");
    ASSERT_TRUE(item);
    // The position is read from the placed item, so the drives cross it wherever along the road it
    // was put.
    const float z = engine::PoseMath::Of(*item).position.z;
    Heard heard;
    auto& bot = Car<BotCarControl>("bot", 2, z - 20);
    auto& player = Car<PlayerCarControl>("player", 2, z - 40);
    // The casts give both pointers one type, which the braced list needs. Both cars start with 0
    // of 4 s of nitro, so what they hold afterwards came from the lane.
    for (CarControl* car : {static_cast<CarControl*>(&bot), static_cast<CarControl*>(&player)})
        car->carModifiers.push_back(std::make_unique<NitroCarModifier>(4.0f, 0.0f));
    DriveTo(bot.gameObject(), z + 20);
    // The bot has crossed by now and raised no event, yet the loop below finds its nitro filled as
    // well.
    EXPECT_TRUE(heard.events.empty());
    DriveTo(player.gameObject(), z + 20);
    EXPECT_EQ(heard.events, std::vector<std::string>{"PrizeObtained NITRO_LANE 25"});
    for (CarControl* car : {static_cast<CarControl*>(&bot), static_cast<CarControl*>(&player)})
        EXPECT_FLOAT_EQ(car->GetCarModifier<NitroCarModifier>()->TimeLeft(),
                        1);  // a quarter of 4 s
    // Unlike a checkpoint, the lane stays active after use, and that is why the second car could
    // still be refilled.
    EXPECT_TRUE(item->activeSelf());
}

TEST_F(RoadContacts, TrafficWaitsForGoAndAZoneCarForItsZone) {
    Put("traffic",
        R"({"trafficPoints":[{"time":0.3},{"time":0.6,"trajectoryId":"lane_2","triggerId":1}]})");
    race.Track->TrafficSet = "any";
    race.Track->TrafficLanesData = {{"lane_1", 1}, {"lane_2", 1}};
    LoadRoad(kZones);
    ASSERT_EQ(traffic->trafficList.size(), 2u);
    // The first point names no zone and is free to leave at Go. The second waits at z = 600 for
    // zone 1, which lies at z = 500.
    TrafficCarControl& free = *traffic->trafficList[0];
    TrafficCarControl& waiting = *traffic->trafficList[1];
    RacePhaseChangedEvent phase;
    phase.Phase = RacePhase::StartAnimation;
    EventManager::DispatchEvent(phase);
    // Ten frames in a phase before Go must not move the free car at all.
    Frames(10);
    EXPECT_FLOAT_EQ(free.trajectoryTime, 0.3f);
    phase.Phase = RacePhase::Go;
    EventManager::DispatchEvent(phase);
    Frames(10);
    EXPECT_GT(free.trajectoryTime, 0.3f);
    EXPECT_FLOAT_EQ(waiting.trajectoryTime, 0.6f);

    auto& player = Car<PlayerCarControl>("player", 3, 450);
    // Crosses zone 1, which releases the waiting car.
    DriveTo(player.gameObject(), 550);
    Frames(10);
    EXPECT_GT(waiting.trajectoryTime, 0.6f);

    // A restart during Go: waiting again, the free car off at once, the zone car at its zone.
    traffic->Reset();
    triggers->Reset();
    EXPECT_FLOAT_EQ(free.trajectoryTime, 0.3f);
    // No new phase event follows the restart, so the free car can leave only if the controller
    // still knows that Go has come.
    Frames(5);
    EXPECT_GT(free.trajectoryTime, 0.3f);
    EXPECT_FLOAT_EQ(waiting.trajectoryTime, 0.6f);
}

// The traffic car stands at x = -1.5, z = 300, with gates around it for passing cars. The test
// takes it through a close pass, a hit from behind, a restart and a hit from the front, and checks
// after each what a restart or a removed car must put back.
TEST_F(RoadContacts, PassingCloseGivesOneSlalomPointAndAHitCrashesTheCarOnce) {
    Put("traffic",
        R"({"trafficPoints":[{"time":0.3,"trajectoryId":"lane_2","frontPrize":true,"rearPrize":true}]})");
    race.Track->TrafficSet = "any";
    race.Track->TrafficLanesData = {{"lane_2", 1}};
    LoadRoad("{}");
    ASSERT_EQ(traffic->trafficList.size(), 1u);
    TrafficCarControl& car = *traffic->trafficList[0];
    Heard heard;

    // Along the next lane: through the left gate only, once.
    auto& player = Car<PlayerCarControl>("player", 1, 280);
    DriveTo(player.gameObject(), 320);
    // The way back leads past the same gate, which must give no second point.
    DriveTo(player.gameObject(), 280);
    EXPECT_EQ(heard.events, std::vector<std::string>{"SlalomObtainedEvent"});
    // One point uses up the whole car: the gates that were not touched are hidden too.
    for (auto* gate : car.slalomTriggersList) EXPECT_FALSE(gate->gameObject().activeSelf());
    traffic->Reset();

    // A bot runs into its back: crashed in state 2, riding on the bot, its gates hidden.
    auto& bot = Car<BotCarControl>("bot", 2, 290);
    // The bot's box reaches 2.1 m ahead of it, to 298.1, which is enough to touch the back of the
    // car standing at 300.
    DriveTo(bot.gameObject(), 296);
    EXPECT_TRUE(car.isCrashed());
    EXPECT_EQ(car.animator->GetInteger("state"), 2);
    // The crashed car becomes a child of the car that hit it and moves along with it.
    EXPECT_EQ(car.gameObject().parent(), &bot.gameObject());
    EXPECT_NEAR(engine::PoseMath::Of(car.gameObject()).position.z, 300, 1e-3);  // where it was hit
    for (auto* gate : car.slalomTriggersList) EXPECT_FALSE(gate->gameObject().activeSelf());
    heard.events.clear();
    // The lane's x is given here, and the pass is the same one that gave a point before the crash.
    DriveTo(player.gameObject(), 320, LaneX(1));
    EXPECT_TRUE(heard.events.empty());  // a crashed car gives no slalom point

    // Before the bot goes, the controller takes the car back; a restart puts everything back.
    traffic->TakeBackFromCars();
    // This has to happen before the bot is destroyed, since an object's children go with it, and
    // the controller would lose the car.
    EXPECT_EQ(car.gameObject().parent(), &traffic->gameObject());
    EXPECT_FALSE(car.gameObject().activeSelf());
    engine().Destroy(bot.gameObject());
    // Lets the destruction go through before the restart.
    Frames(1);
    traffic->Reset();
    EXPECT_FALSE(car.isCrashed());
    EXPECT_TRUE(car.gameObject().activeSelf());
    EXPECT_EQ(car.animator->GetInteger("state"), 0);
    // The box must be on again after the restart, or the next hit would go unnoticed.
    EXPECT_TRUE(car.gameObject().GetComponent<engine::BoxCollider>()->enabled());
    // Gathered into one list so that a failure shows which of the four gates is wrong.
    std::vector<bool> gates;
    for (auto* gate : car.slalomTriggersList) gates.push_back(gate->gameObject().activeSelf());
    EXPECT_EQ(gates, (std::vector<bool>{true, true, true, true}));

    // Hit again after the restart: crashed again, from the front this time.
    auto& again = Car<BotCarControl>("again", 2, 310);
    // Comes from ahead, from 310 back to 303, so its box reaches 300.9. State 1 stands for this
    // hit from the front, where the hit from behind gave 2.
    DriveTo(again.gameObject(), 303);
    EXPECT_TRUE(car.isCrashed());
    EXPECT_EQ(car.animator->GetInteger("state"), 1);
    traffic->HideAllTraffic();
    EXPECT_FALSE(car.gameObject().activeSelf());
    // Hiding the traffic also takes a crashed car back from the car it rides on.
    EXPECT_EQ(car.gameObject().parent(), &traffic->gameObject());
}

// The offset of -4.5 from the centre line puts the cone in the middle of lane 1, at z = 300, right
// in the path of the cars below.
TEST_F(RoadContacts, ARaceCarKnocksAnObstacleOverOnceAndARestartStandsItUp) {
    Put("obstacles",
        R"({"obstacleVariants":[{"name":"var1"}],"obstaclePoints":[{"obstacleId":"cone","time":0.3,"offsetPos":{"x":-4.5,"y":0,"z":0},"type":2}]})");
    race.Track->ObstaclesSet = "var1";
    LoadRoad("{}");
    ASSERT_EQ(obstacles->obstacleList.size(), 1u);
    ObstacleControl& cone = *obstacles->obstacleList[0];
    // Kept from before the hit, to compare with the cone's place after the restart.
    const auto standing = engine::PoseMath::Of(cone.gameObject());
    // The file gives type 2, and ObstacleType answers 3 for it.
    EXPECT_EQ(cone.ObstacleType(), 3);

    auto& bot = Car<BotCarControl>("bot", 1, 290);
    DriveTo(bot.gameObject(), 300);
    EXPECT_TRUE(cone.isActivated);
    EXPECT_EQ(cone.gameObject().parent(), &bot.gameObject());
    EXPECT_EQ(cone.animator->GetInteger("state"), 1);
    // With its box off, the fallen cone cannot be hit a second time.
    EXPECT_FALSE(cone.gameObject().GetComponent<engine::BoxCollider>()->enabled());

    obstacles->TakeBackFromCars();
    // Taken back while the bot still exists, so that destroying the bot leaves the cone alive for
    // the restart.
    EXPECT_EQ(cone.gameObject().parent(), &obstacles->gameObject());
    engine().Destroy(bot.gameObject());
    Frames(1);
    obstacles->Reset();
    EXPECT_FALSE(cone.isActivated);
    EXPECT_TRUE(cone.gameObject().activeSelf());
    EXPECT_TRUE(cone.gameObject().GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_EQ(cone.animator->GetInteger("state"), 0);
    // The position must match exactly: the cone is put back where it stood and keeps nothing of
    // the ride on the bot.
    EXPECT_EQ(engine::PoseMath::Of(cone.gameObject()).position, standing.position);

    // A car destroyed with the obstacle still on it: the controller holds no dead obstacle.
    auto& player = Car<PlayerCarControl>("player", 1, 290);
    DriveTo(player.gameObject(), 300);
    ASSERT_EQ(cone.gameObject().parent(), &player.gameObject());
    // This time nothing is taken back first, so the cone is destroyed together with the car it
    // hangs on. The reference cone must not be used from here on.
    engine().Destroy(player.gameObject());
    Frames(1);
    EXPECT_TRUE(obstacles->obstacleList.empty());
    // A restart with an empty list has to run through without touching the destroyed cone.
    obstacles->Reset();
}

}  // namespace
