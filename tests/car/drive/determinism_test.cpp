/** @file determinism_test.cpp A seeded four-car run ends in the same state at any frame rate and when replayed. */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "car/drive/automatic_driver_module.h"
#include "car/drive/car_control.h"
#include "car/drive/car_input.h"
#include "car/drive/lane_steering.h"
#include "car/drive/nitro_car_modifier.h"
#include "common/engine_fixture.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigidbody.h"
#include "engine/random.h"

namespace {

// Runs four cars over a road laid out from a random seed and reduces their end state to one hash,
// which must agree between repeated runs, at 30 and 60 frames a second, and when the first car's
// recorded actions are replayed. Run rebuilds the engine, draws the road and the cars, and ticks
// until each car has done its fixed number of steps. In every physics step a RoadCar takes its
// actions from the driver or the replay, burns nitro, moves forward and then sideways. The cars
// find each other through a shared static list.
constexpr int kSteps = 20000;
// Each physics step is 0.02 seconds, so a whole run covers 400 seconds of driving.
constexpr float kStep = 0.02f;
const std::vector<float> kLanes{-3.5f, 0, 3.5f};

/// A car on a straight three-lane road: the automatic driver (or its replay) steers, the
/// nitro tank burns, obstacles cost speed. Stands in for the race until its cars drive here.
class RoadCar : public engine::Component, public engine::ContactListener {
public:
    // Lists the cars in grid order, and Look reads the others through it. The pointers own nothing
    // and go stale when the engine restarts, so the list must be cleared with each new road.
    static inline std::vector<RoadCar*> cars;
    CarControl* control = nullptr;
    CarInput* replay = nullptr;  // none: the automatic driver drives
    // Where actions are written down; null means that this car is not recorded.
    std::vector<RaceActionData>* recording = nullptr;
    std::unique_ptr<NitroCarModifier> nitro;
    AutomaticDriverModule driver;
    LaneSteering lane{1, 0};
    engine::Rigidbody* body = nullptr;
    float startDelay = 0;
    // steps counts physics steps and not frames, and hits counts obstacles and traffic together.
    int steps = 0, hits = 0;
    float steering = 0;

    void OnTriggerEnter(engine::BoxCollider& other) override {
        if (other.gameObject().CompareTag("Traffic")) {
            // Once per traffic car, as the race car's collider pays for it.
            if (!struck.insert(&other.gameObject()).second) return;
            control->ApplyHit(0.8f);
            ++hits;
            return;
        }
        // Obstacles are not remembered, so every entry into one costs speed.
        if (!other.gameObject().CompareTag("Obstacles")) return;
        control->ApplyHit(0.5f);
        ++hits;
    }
    // Holds the traffic cars already paid for. Traffic moves and may be met again after an
    // overtake, which must not cost a second time.
    std::set<const engine::GameObject*> struck;

protected:
    void FixedUpdate() override {
        // Every car stops changing after exactly kSteps, so surplus frames at the end of a run
        // cannot alter the result.
        if (steps >= kSteps) return;
        ++steps;
        // The start is timed by the car's own steps and not by a clock: a delay of 0.31 is over at
        // step 16, where 0.32 seconds have passed.
        if (!control->isStarted && steps * kStep >= startDelay) control->isStarted = true;
        // Read before the car moves, both for recording and for replaying, so a recorded action
        // falls into the same step again.
        const float progress = control->metersDriven;
        bool wantsNitro = false;
        if (replay) {
            replay->progress = progress;
            replay->UpdateInput();
            steering = replay->steering;
            wantsNitro = replay->isNitro;
            // The request is used up here; left standing, it would start the nitro again in later
            // steps.
            replay->isNitro = false;
        } else {
            // The driver decides from the flags that Look fills in, so Look must come first.
            Look();
            driver.Update();
            wantsNitro = driver.isNitro;
            driver.isNitro = false;
            if (recording) {
                // Only changes are recorded. The car's own steering still holds the value of the
                // previous step, so it must not be overwritten before this comparison.
                if (driver.steering != steering)
                    recording->push_back({driver.steering < 0   ? CarAction::SteerLeft
                                          : driver.steering > 0 ? CarAction::SteerRight
                                                                : CarAction::SteerNone,
                                          progress});
                if (wantsNitro) recording->push_back({CarAction::Nitro, progress});
            }
            steering = driver.steering;
        }
        // Starting comes before updating, and the flag is read last, so a start already adds its
        // pull in this step.
        if (wantsNitro) nitro->Start();
        nitro->Update(kStep);
        control->nitroBurning = nitro->Enabled();
        control->StepDrive(kStep);
        lane.Step(kLanes, steering, control->carParams().control, kStep);
        // The body is moved last, to the place that results from this step's distance and lane
        // offset.
        body->MovePosition({lane.offset, 0, control->metersDriven});
    }

private:
    // Reads the live state of the other cars, some of which may already have moved in this step.
    // The result therefore depends on the cars being stepped in the same order in each run.
    void Look() {
        driver.tankFull = nitro->Percents() >= 1;
        driver.nitroBurning = nitro->Enabled();
        driver.slowerCarAhead = driver.leftLaneFree = driver.rightLaneFree = false;
        // The outer lanes have no neighbour on one side, so lane 0 is never free to the left and
        // lane 2 never to the right.
        bool left = lane.lane > 0, right = lane.lane < static_cast<int>(kLanes.size()) - 1;
        for (RoadCar* other : cars) {
            if (other == this) continue;
            // Positive when the other car is ahead.
            const float gap = other->control->metersDriven - control->metersDriven;
            // Only a slower car less than 30 m ahead in the same lane counts as being in the way.
            if (other->lane.lane == lane.lane && gap > 0 && gap < 30 && other->control->speed < control->speed)
                driver.slowerCarAhead = true;
            // A car within 10 m in front or behind blocks the lane it is in.
            if (gap > -10 && gap < 10) {
                if (other->lane.lane == lane.lane - 1) left = false;
                if (other->lane.lane == lane.lane + 1) right = false;
            }
        }
        driver.leftLaneFree = left;
        driver.rightLaneFree = right;
    }
};

/// A traffic car driving its lane at its own speed, on the physics step.
class TrafficBox : public engine::Component {
public:
    engine::Rigidbody* body = nullptr;
    float x = 0, z = 0, speed = 0;

protected:
    // Adds up its own distance by the constant step, so its path does not depend on the frame
    // rate.
    void FixedUpdate() override {
        z += speed * kStep;
        body->MovePosition({x, 0, z});
    }
};

class DeterminismTest : public testing_support::EngineTest {
protected:
    DeterminismTest() { engine::Time::SetFixedDeltaTime(kStep); }
    // The static list would otherwise keep pointers to this test's cars after they are gone.
    ~DeterminismTest() override { RoadCar::cars.clear(); }

    /// Builds the road from the seed and runs it to the end; the hash of every car's state.
    std::uint64_t Run(float frameSeconds, std::vector<RaceActionData>* record, const std::vector<RaceActionData>* play,
                      int trafficCars = 0) {
        Restart();
        engine::Time::SetFixedDeltaTime(kStep);
        RoadCar::cars.clear();
        // Every later draw depends on the number and order of the draws before it: obstacles, then
        // traffic, then start delays. An extra draw anywhere would shift the rest of the road.
        engine::Random::Seed(20261230);
        for (int i = 0; i < 120; ++i) {
            auto& obstacle = engine().CreateObject("obstacle");
            obstacle.SetTag("Obstacles");
            // The upper bound 3 is left out for whole numbers, which gives the indexes 0 to 2.
            // Braces evaluate from left to right, so the lane is drawn before the distance on any
            // compiler.
            obstacle.transform().localPosition = {kLanes[static_cast<std::size_t>(engine::Random::Range(0, 3))], 0,
                                                  engine::Random::Range(50.0f, 6000.0f)};
            auto& box = obstacle.AddComponent<engine::BoxCollider>();
            box.isTrigger = true;
            box.size = {1, 1, 0.3f};
        }
        for (int i = 0; i < trafficCars; ++i) {
            auto& object = engine().CreateObject("traffic");
            object.SetTag("Traffic");
            auto& traffic = object.AddComponent<TrafficBox>();
            traffic.x = kLanes[static_cast<std::size_t>(engine::Random::Range(0, 3))];
            traffic.z = engine::Random::Range(100.0f, 5000.0f);
            traffic.speed = engine::Random::Range(8.0f, 20.0f);
            // Begins where the traffic's own count begins, so the first step makes no jump.
            object.transform().localPosition = {traffic.x, 0, traffic.z};
            traffic.body = &object.AddComponent<engine::Rigidbody>();
            traffic.body->isKinematic = true;
            auto& box = object.AddComponent<engine::BoxCollider>();
            box.isTrigger = true;
            box.size = {2, 1.5f, 4.5f};
        }
        for (int i = 0; i < 4; ++i) {
            auto& object = engine().CreateObject("car" + std::to_string(i));
            auto& car = object.AddComponent<RoadCar>();
            car.control = &object.AddComponent<CarControl>();
            car.control->isCalcPhysics = false;  // the road car steps it
            CarParamsSource source = CarParams::Neutral();
            // Gives 160, 140, 120 and 100 for the four cars.
            source.Power = 160.0f - 20.0f * static_cast<float>(i);  // the recorded car is the fastest
            car.control->SetParams(CarParams(source));
            car.nitro = std::make_unique<NitroCarModifier>(3.0f, 0.2f);
            // The cars take lanes 0, 1, 2 and 0 and start on the centre of their lane.
            car.lane = {i % 3, kLanes[static_cast<std::size_t>(i % 3)]};
            // Places them at 0, 20, 40 and 60 m, so the two cars that share lane 0 are 60 m apart.
            car.control->metersDriven = 20.0f * static_cast<float>(i);  // a staggered grid
            object.transform().localPosition = {car.lane.offset, 0, car.control->metersDriven};
            car.body = &object.AddComponent<engine::Rigidbody>();
            car.body->isKinematic = true;
            object.AddComponent<engine::BoxCollider>().size = {1.8f, 1.4f, 4.2f};
            // Drawn for each car whether it is replayed or not, so a replay run uses the same
            // random sequence.
            car.startDelay = engine::Random::Range(0.0f, 0.5f);
            // Only the first car is recorded or replayed; the others drive automatically in each
            // run and must react to it in the same way.
            if (i == 0) {
                car.recording = record;
                if (play) {
                    car.replay = &object.AddComponent<CarInput>();
                    car.replay->LoadReplayActions(*play);
                }
            }
            RoadCar::cars.push_back(&car);
        }
        // At 30 frames a second this is 12000 frames plus 10, at 60 it is 24000 plus 10. The extra
        // frames make up for rounding in the time that is added up.
        const int frames = static_cast<int>(kSteps * kStep / frameSeconds) + 10;
        for (int f = 0; f < frames && RoadCar::cars.back()->steps < kSteps; ++f) engine().Tick(frameSeconds);
        for (int f = 0; f < 10 && RoadCar::cars.back()->steps < kSteps; ++f) engine().Tick(frameSeconds);

        std::uint64_t hash = 1469598103934665603ull;
        // Multiplying after each xor makes the order count, so two cars with swapped values give
        // another hash.
        auto mix = [&](std::uint64_t v) { hash = (hash ^ v) * 1099511628211ull; };
        for (RoadCar* car : RoadCar::cars) {
            // The loops above watch only the last car, so the step count is checked for each one.
            EXPECT_EQ(car->steps, kSteps);
            // Mixes in the exact bits of the floats, so a difference in the last digit already
            // changes the hash.
            for (float v : {car->control->metersDriven, car->lane.offset, car->control->speed, car->nitro->TimeLeft()})
                mix(std::bit_cast<std::uint32_t>(v));
            mix(static_cast<std::uint64_t>(car->control->currentGearIndex));
            mix(static_cast<std::uint64_t>(car->lane.lane));
            mix(static_cast<std::uint64_t>(car->hits));
        }
        return hash;
    }
};

TEST_F(DeterminismTest, OneSeedOneEndAtAnyFrameRateAndWhenReplayed) {
    std::vector<RaceActionData> recorded;
    // This run comes first because it fills the recording that the replay run below needs.
    const std::uint64_t first = Run(1.0f / 30, &recorded, nullptr);
    EXPECT_EQ(Run(1.0f / 30, nullptr, nullptr), first) << "two runs";
    EXPECT_EQ(Run(1.0f / 60, nullptr, nullptr), first) << "at 60 frames a second";
    // With nothing recorded, the replay below would put nothing to the test.
    ASSERT_FALSE(recorded.empty());
    EXPECT_EQ(Run(1.0f / 30, nullptr, &recorded), first) << "the first car's recorded run, replayed";

    int hits = 0, laneChanges = 0;
    // Counts every steering action, including the return to straight ahead.
    for (const RaceActionData& a : recorded) laneChanges += a.Action != CarAction::Nitro;
    // Reads the cars of the latest run, the replay, which stay alive until the next restart.
    for (RoadCar* car : RoadCar::cars) hits += car->hits;
    EXPECT_GT(hits, 0) << "the road must test the contacts";
    EXPECT_GT(laneChanges, 0) << "and the lane changes";
    // Both build presets must land here; a change of the driving rules changes it on purpose.
    EXPECT_EQ(first, 17240440386567178266ull) << "pinned";
}

TEST_F(DeterminismTest, TrafficAndObstaclesOnTheRoadKeepOneSeedOneEnd) {
    std::vector<RaceActionData> recorded;
    // Traffic adds moving boxes to the contacts, and its draws come between those of the obstacles
    // and the start delays, so this road differs from the one above.
    const std::uint64_t first = Run(1.0f / 30, &recorded, nullptr, 60);
    EXPECT_EQ(Run(1.0f / 30, nullptr, nullptr, 60), first) << "two runs";
    EXPECT_EQ(Run(1.0f / 60, nullptr, nullptr, 60), first) << "at 60 frames a second";
    ASSERT_FALSE(recorded.empty());
    EXPECT_EQ(Run(1.0f / 30, nullptr, &recorded, 60), first) << "the first car's recorded run, replayed";

    int trafficHits = 0;
    // Each traffic car is in the set once, so the size is the number of hits paid for.
    for (RoadCar* car : RoadCar::cars) trafficHits += static_cast<int>(car->struck.size());
    EXPECT_GT(trafficHits, 0) << "the traffic must be met";
    EXPECT_EQ(first, 1289858999282861317ull) << "pinned";
}

}  // namespace
