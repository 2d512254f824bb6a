/** @file free_ride_test.cpp The free ride's spawn points, prizes, car, traffic and island. */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "car/drive/free_ride_car.h"
#include "car/drive/free_ride_car_control.h"
#include "engine/bezier_spline.h"
#include "engine/game_object.h"
#include "engine/physics/pose_math.h"
#include "engine/physics/rigidbody.h"
#include "free_ride_fixture.h"
#include "race/kinds/free_ride_player_spawns_controller.h"
#include "race/kinds/free_ride_prize_spawns_controller.h"
#include "race/kinds/free_ride_race_controller.h"
#include "race/kinds/free_ride_scene.h"
#include "race/kinds/freeride_traffic_car.h"
#include "race/kinds/freeride_traffic_controller.h"
#include "race/track/prize_trigger.h"
#include "race/track/track_scenes.h"
#include "race/track/traffic_car_control.h"
#include "race/track/traffic_car_slalom_trigger.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using free_ride_testing::FreeRideTest;

// Checks the free ride from its parts up to the finished scene: spawn points and prizes, the
// player's car, looping traffic, and the island. The earlier tests build holder objects and
// components by hand, while the island test loads the scene by name and finds its controllers
// through the service locator. Cars appear during a frame, not when a controller is added, so
// spawn points and roads are set up first and a frame is run before a car is read. Positions are
// compared as poses, not as localPosition, since points and prizes are children of holders that
// can be moved.
Vector3 PositionOf(GameObject& object) { return engine::PoseMath::Of(object).position; }

class FreeRideSpawns : public FreeRideTest {
protected:
    /// A prize component with `count` points at x = 0, 10, 20 ...
    FreeRidePrizeSpawnsController& Prizes(int count) {
        GameObject& holder = engine().CreateObject("PrizeSpawns");
        auto& spawns = holder.AddComponent<FreeRidePrizeSpawnsController>();
        for (int i = 0; i < count; ++i) {
            GameObject& point = engine().CreateObject("point", &holder);
            point.transform().localPosition = {10.0f * static_cast<float>(i), 0, 0};
            spawns.points.push_back(point.GetHandle());
        }
        return spawns;
    }
};

TEST_F(FreeRideSpawns, ThirtyPrizesOverTwelvePointsTakeEveryPointOnceBeforeAnyTwice) {
    for (std::uint64_t seed : {1u, 7u, 25u, 99u}) {
        engine::Random::Seed(seed);
        auto& spawns = Prizes(12);
        std::vector<GameObject*> given;
        for (int i = 0; i < 30; ++i) given.push_back(&spawns.GetPoint());
        // A set drops repeats, so 12 different pointers in the first 12 draws mean that each of
        // the 12 points was given once before a second round began.
        const std::set<GameObject*> first(given.begin(), given.begin() + 12);
        EXPECT_EQ(first.size(), 12u) << "seed " << seed;
        // One index is recorded for each draw, repeats included: 30 draws over 12 points leave 30
        // entries, not 12.
        ASSERT_EQ(spawns.usingIndexes.size(), 30u);
        // The holder is what GetPoint falls back to when there are no points, so it must not turn
        // up while points exist.
        for (GameObject* point : given) EXPECT_NE(point, &spawns.gameObject());
        // Enabled again, a ride spreads its prizes from the start.
        spawns.SetEnabled(false);
        spawns.SetEnabled(true);
        EXPECT_TRUE(spawns.usingIndexes.empty());
        engine().Destroy(spawns.gameObject());
        Frames(1);
    }
}

TEST_F(FreeRideSpawns, WithoutPointsEverythingStartsAtTheComponent) {
    auto& prizes = Prizes(0);
    EXPECT_EQ(&prizes.GetPoint(), &prizes.gameObject());
    GameObject& holder = engine().CreateObject("PlayerSpawns");
    holder.transform().localPosition = {5, 0, 5};
    auto& players = holder.AddComponent<FreeRidePlayerSpawnsController>();
    // The player's spawns share the prizes' fallback: with an empty list the component's own
    // object is the point, so a caller gets a usable reference instead of having to handle null.
    EXPECT_EQ(&players.GetPoint(), &holder);
}

TEST_F(FreeRideSpawns, EachKindPaysItsConstantOrItsBuiltInAmount) {
    struct Case {
        const char* kind;
        const char* constant;
        int builtIn;
        const char* model;
    };
    const Case cases[] = {{"GOLD", "bonusPrizeGold", 1, "prize_gold"},   {"SILVER", "bonusPrizeSilver", 10, "prize_silver"},
                          {"CHIP", "bonusPrizeChip", 1, "prize_chip"},   {"CUPS", "bonusPrizeCups", 5, "prize_cups"},
                          {"XP", "bonusPrizeXp", 3, "prize_xp"}};
    // An empty configuration replaces the fixture's, so no constant from the built-in tables can
    // decide an amount. The test keeps the pointer and edits the same dictionary that AmountOf
    // reads, so a change counts at the next call.
    auto config = std::make_shared<Configurations>();
    GlobalData::Configurations = config;
    auto& constants = config->Constants_dic;
    for (const Case& c : cases) {
        EXPECT_EQ(FreeRidePrizeSpawnsController::ModelOf(c.kind), c.model);
        // Taking the constant out first shows the built-in amount; putting it back shows that the
        // configured one wins. Constants are text, so "42" also has to be converted to the number
        // 42.
        constants.erase(c.constant);
        EXPECT_EQ(FreeRidePrizeSpawnsController::AmountOf(c.kind), c.builtIn) << c.kind << " without its constant";
        constants[c.constant] = "42";
        EXPECT_EQ(FreeRidePrizeSpawnsController::AmountOf(c.kind), 42) << c.kind << " with its constant";
    }
    // A kind outside the table pays nothing and has an empty model name, which is why
    // GeneratePrize returns null for it.
    EXPECT_EQ(FreeRidePrizeSpawnsController::AmountOf("NITRO"), 0);
    EXPECT_EQ(FreeRidePrizeSpawnsController::ModelOf("NITRO"), "");
}

TEST_F(FreeRideSpawns, APrizeLiesOnItsPointWithItsKindAndAmount) {
    TrackScenes::RegisterTemplates({});
    auto& spawns = Prizes(3);
    // The holder is moved off the origin on purpose. The points follow it to z = 100, so a prize
    // placed by a point's local position alone would lie 100 m away and match none of them.
    spawns.gameObject().transform().localPosition = {0, 0, 100};
    // With a single kind to pick from, the name, model and amount are certain whatever the random
    // generator gives; only the point stays open.
    spawns.prizes = {"SILVER"};
    GameObject* prize = spawns.GeneratePrize();
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->name(), "Prize_SILVER");
    EXPECT_EQ(prize->parent(), &spawns.gameObject());
    const Vector3 at = PositionOf(*prize);
    bool onAPoint = false;
    // Which of the three points was drawn does not matter, so one match within 0.1 mm is enough.
    for (const auto& point : spawns.points) onAPoint |= Vector3::Distance(PositionOf(*point), at) < 1e-4f;
    EXPECT_TRUE(onAPoint);
    auto* trigger = prize->GetComponentInChildren<PrizeTrigger>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->prize, (RaceBonusPrize{"SILVER", static_cast<float>(FreeRidePrizeSpawnsController::AmountOf("SILVER"))}));

    spawns.prizes = {"NITRO"};
    EXPECT_EQ(spawns.GeneratePrize(), nullptr) << "a kind outside the table has no model";
}

// --- the car ------------------------------------------------------------------------------------

class FreeRideCarOnTheMap : public FreeRideTest {
protected:
    // A step of 0.02 s makes 50 physics steps in a simulated second.
    FreeRideCarOnTheMap() { engine::Time::SetFixedDeltaTime(0.02f); }

    // Builds three spawn points on the ground at x = 100, 200 and 300, each turned 90 degrees
    // about y. That turn takes the forward axis (0, 0, 1) to (1, 0, 0), so a car that ignored its
    // point's rotation would be caught by its heading.
    FreeRidePlayerSpawnsController& Spawns() {
        GameObject& holder = engine().CreateObject("PlayerSpawns");
        auto& spawns = holder.AddComponent<FreeRidePlayerSpawnsController>();
        for (float x : {100.0f, 200.0f, 300.0f}) {
            GameObject& point = engine().CreateObject("spawn", &holder);
            engine::PoseMath::Place(point, {x, 0, 0}, engine::Quaternion::Euler(0, 90, 0));
            spawns.points.push_back(point.GetHandle());
        }
        return spawns;
    }
    // True when the car is within 1 mm of one of the points. The choice among them is random, so
    // tests ask for some spawn point, not for a certain one.
    static bool OnASpawn(const FreeRidePlayerSpawnsController& spawns, GameObject& car) {
        for (const auto& point : spawns.points)
            if (Vector3::Distance(PositionOf(*point), PositionOf(car)) < 1e-3f) return true;
        return false;
    }
};

TEST_F(FreeRideCarOnTheMap, TheActiveCarStartsOnASpawnPointFacingItsWay) {
    auto& spawns = Spawns();
    auto& race = engine().CreateObject("FreeRide").AddComponent<FreeRideRaceController>();
    EXPECT_EQ(ServiceLocator::Resolve<FreeRideRaceController>(), &race);
    // Adding the component only registers it with the locator. The car is built in the first
    // frame, so it must not be asked for before isInitialized is true.
    EXPECT_FALSE(race.isInitialized);
    Frames(1);
    ASSERT_TRUE(race.isInitialized);
    FreeRideCar* car = race.PlayerFreeRideCar();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->carData->Model, user->Cars.front()->Model);
    EXPECT_EQ(car->gameObject()->parent(), &race.gameObject());
    EXPECT_TRUE(OnASpawn(spawns, *car->gameObject()));
    const Vector3 forward = engine::PoseMath::Of(*car->gameObject()).rotation * Vector3{0, 0, 1};
    EXPECT_NEAR(forward.x, 1, 1e-4f);
    EXPECT_EQ(car->carDefaultSettings.bodyTextureResolution, 2048);
    EXPECT_FLOAT_EQ(car->carDefaultSettings.multiplerLightF, 0.5f);
    EXPECT_FLOAT_EQ(car->carDefaultSettings.multiplerLightR, 0.3f);
}

TEST_F(FreeRideCarOnTheMap, ACarBelowTheMapIsBackOnASpawnPointInTheSameFrameWithItsSpeed) {
    auto& spawns = Spawns();
    auto& race = engine().CreateObject("FreeRide").AddComponent<FreeRideRaceController>();
    Frames(2);
    FreeRideCar* car = race.PlayerFreeRideCar();
    ASSERT_NE(car, nullptr);
    FreeRideCarControl& control = *car->freeRideControl();
    control.acceleration = 1;
    Frames(30);
    const float speed = control.forwardSpeed;
    ASSERT_GT(speed, 0);

    auto* body = car->gameObject()->GetComponent<engine::Rigidbody>();
    // Setting the body's pose directly replaces a real fall. At x = 50 and z = 50 the car is some
    // 70 m from the nearest spawn point, so it cannot pass OnASpawn by chance. The heights −9.9
    // and −10.5 lie on either side of the limit.
    body->SetPose({50, -9.9f, 50}, {});
    Frames(1);
    EXPECT_FALSE(OnASpawn(spawns, *car->gameObject())) << "at −9.9 it is still on the map";
    body->SetPose({50, -10.5f, 50}, {});
    // Update runs after the frame's physics steps: the frame that finds it fallen puts it back.
    engine().RunFixed(1, 0.0f);
    EXPECT_TRUE(OnASpawn(spawns, *car->gameObject()));
    // The spawn points lie at y = 0, so the height shows that the physics body was moved too, not
    // just the game object.
    EXPECT_NEAR(body->position().y, 0, 1e-4f);
    EXPECT_GE(control.forwardSpeed, speed - 1) << "the speed is kept";
}

TEST_F(FreeRideCarOnTheMap, WithoutAnActiveCarTheWaitEndsWithNoCar) {
    user->UserProfileData->ActiveCarModel = "no_such_car";
    Spawns();
    auto& race = engine().CreateObject("FreeRide").AddComponent<FreeRideRaceController>();
    auto& runner = engine().CreateObject("runner").AddComponent<engine::Component>();
    bool waited = false;
    // The lambda captures nothing and takes what it needs as parameters. A coroutine's frame keeps
    // its parameters but not the closure, which is a temporary that is gone before the routine
    // resumes; captures would then dangle. The two referenced objects outlive the frames run
    // below.
    runner.StartRoutine([](FreeRideRaceController& r, bool& done) -> engine::Routine {
        co_yield r.Wait();
        done = true;
    }(race, waited));
    Frames(3);
    // The wait must also end on failure, or a routine yielding on it would hang for good. Having
    // waited therefore does not mean there is a car: the caller has to look at isFailed or
    // isInitialized.
    EXPECT_TRUE(waited);
    EXPECT_TRUE(race.isFailed);
    EXPECT_FALSE(race.isInitialized);
    EXPECT_EQ(race.PlayerFreeRideCar(), nullptr);
}

// --- traffic ------------------------------------------------------------------------------------

std::shared_ptr<const engine::BezierSpline> Line(float length) {
    // Handles a third of the way along put the four control points at 0, L/3, 2L/3 and L, which
    // makes the position linear in the spline parameter. On a 500 m line, parameter 0.25 is
    // exactly z = 125, so the expected distances can be worked out by hand.
    const Vector3 end{0, 0, length}, third{0, 0, length / 3};
    return std::make_shared<engine::BezierSpline>(
        std::vector<engine::BezierKnot>{{{}, Vector3{} - third, third}, {end, end - third, end + third}}, false);
}

class FreeRideTraffic : public FreeRideTest {
protected:
    FreerideTrafficController& Controller() {
        TrackScenes::Register(engine(), *GlobalData::Configurations);
        return engine().CreateObject("Traffic").AddComponent<FreerideTrafficController>();
    }
};

TEST_F(FreeRideTraffic, ACarAtTwentyFiveOnFiveHundredMetresLapsInTwentySeconds) {
    auto& traffic = Controller();
    FreerideTrafficCar* car = traffic.CreateCar(Line(500), 25, {2.5f, 0}, 0, false);
    ASSERT_NE(car, nullptr);
    float previous = 0;
    int wrapFrame = -1;
    // At 30 frames a second a lap of 500 / 25 = 20 s takes 600 frames. The limit of 700 ends the
    // loop if the car never wraps; wrapFrame then stays −1 and the check below fails.
    for (int frame = 1; frame <= 700 && wrapFrame < 0; ++frame) {
        Frames(1, 1.0f / 30);
        // The normalised time grows along the road, so the one moment it drops is the jump from
        // the end back to the start.
        if (car->splineNormalizeTime < previous) wrapFrame = frame;
        previous = car->splineNormalizeTime;
        if (frame == 150) {
            EXPECT_NEAR(PositionOf(car->gameObject()).z, 125, 1) << "a quarter of the way at 5 s";
        }
    }
    EXPECT_NEAR(wrapFrame / 30.0f, 20, 0.1f);
    const Vector3 at = PositionOf(car->gameObject());
    EXPECT_NEAR(at.x, 2.5f, 1e-3f) << "beside the road by its offset";
}

TEST_F(FreeRideTraffic, AReversedCarAtTheStartRunsFromTheEndBackOnTheOtherSide) {
    auto& traffic = Controller();
    FreerideTrafficCar* car = traffic.CreateCar(Line(500), 25, {2.5f, 0}, 0, true);
    ASSERT_NE(car, nullptr);
    EXPECT_FLOAT_EQ(car->reverceCoeff, -1);
    Frames(1, 1.0f / 30);
    // Starting at 0 and driving backwards, the car leaves the road in its first frame and wraps to
    // the end: 500 − 25/30 is about 499.17 m.
    const Vector3 at = PositionOf(car->gameObject());
    EXPECT_NEAR(at.z, 500 - 25.0f / 30, 0.05f) << "jumped to the end, then one frame towards the start";
    EXPECT_NEAR(at.x, -2.5f, 1e-3f) << "turned about, its offset lies on the other side";
    const Vector3 forward = engine::PoseMath::Of(car->gameObject()).rotation * Vector3{0, 0, 1};
    EXPECT_NEAR(forward.z, -1, 1e-4f);
    Frames(610, 1.0f / 30);  // 20 s: one lap back to the start, and on round again
    // The 611 frames cover about 509 m, 9 m more than the road is long, so the car has wrapped
    // again and stands near 491 m, a normalised time of about 0.98.
    EXPECT_GT(car->splineNormalizeTime, 0.9f) << "wrapped from 0 to 1 again";
}

TEST_F(FreeRideTraffic, FiftyCarsWithoutTheirStreetRaceParts) {
    auto& traffic = Controller();
    // The roads must be set before the first frame, in which the cars are created on them.
    traffic.roads = {Line(500), Line(300)};
    Frames(1);
    ASSERT_EQ(traffic.cars.size(), 50u);
    for (const auto& car : traffic.cars) {
        ASSERT_TRUE(car);
        EXPECT_FLOAT_EQ(car->speed, 25);
        EXPECT_TRUE(car->offset == (engine::Vector2{2.5f, 0}) || car->offset == (engine::Vector2{7.5f, 0}));
        EXPECT_TRUE(car->spline == traffic.roads[0] || car->spline == traffic.roads[1]);
        EXPECT_EQ(car->gameObject().parent(), &traffic.gameObject());
        // The search goes through the children as well, so a slalom trigger left on a part of the
        // car's model would be found too.
        EXPECT_EQ(car->gameObject().GetComponentInChildren<TrafficCarSlalomTrigger>(), nullptr);
        EXPECT_EQ(car->gameObject().GetComponent<TrafficCarControl>(), nullptr);
    }
    // Crashed cars stand; the others go on.
    traffic.cars[0]->Crash(2, traffic.gameObject());
    const Vector3 stood = PositionOf(traffic.cars[0]->gameObject());
    Frames(5);
    EXPECT_EQ(PositionOf(traffic.cars[0]->gameObject()), stood);
}

// --- the island ---------------------------------------------------------------------------------

TEST_F(FreeRideTest, TheIslandHasItsPointsAndEverySpawnFacesAPrizeDownItsRoad) {
    FreeRideScene::Register(engine());
    ASSERT_TRUE(engine().LoadScene(FreeRideScene::kName));
    Frames(1);
    auto* players = ServiceLocator::Resolve<FreeRidePlayerSpawnsController>();
    auto* prizes = ServiceLocator::Resolve<FreeRidePrizeSpawnsController>();
    ASSERT_NE(players, nullptr);
    ASSERT_NE(prizes, nullptr);
    // The number of player points may grow, but the prize points are fixed at 30.
    EXPECT_GE(players->points.size(), 12u);
    EXPECT_EQ(prizes->points.size(), 30u);
    ASSERT_NE(ServiceLocator::Resolve<FreeRideRaceController>(), nullptr);
    EXPECT_TRUE(ServiceLocator::Resolve<FreeRideRaceController>()->isInitialized);
    EXPECT_EQ(FreeRideScene::Roads().size(), 3u);
    // Driving straight on from any spawn point, the car's 1.8 m wide body meets a prize within 80 m.
    for (const auto& point : players->points) {
        const engine::PhysicsPose pose = engine::PoseMath::Of(*point);
        const Vector3 forward = pose.rotation * Vector3{0, 0, 1};
        // Stays this large when no prize lies ahead, so a spawn point facing an empty road fails
        // the 80 m check.
        float nearest = 1e9f;
        for (const auto& prize : prizes->points) {
            const Vector3 to = PositionOf(*prize) - pose.position;
            // Splits the way to the prize, seen from above, into a part along the heading and a
            // part across it. For a point facing (1, 0, 0) and a prize 60 m further in x and 1 m
            // in z, along is 60 and aside is 1, so it counts as met.
            const float along = to.x * forward.x + to.z * forward.z;
            const float aside = std::fabs(to.x * forward.z - to.z * forward.x);
            // Prizes behind the car are left out by the sign of along. Half of the body's width is
            // 0.9 m, so the limit of 1.5 m reaches 0.6 m past its side.
            if (along > 0 && aside < 1.5f) nearest = std::min(nearest, along);
        }
        EXPECT_LT(nearest, 80) << point->name();
    }
}

}  // namespace
