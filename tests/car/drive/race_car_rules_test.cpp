/** @file race_car_rules_test.cpp How race cars meet the race and the track's zones. */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "car/drive/bot_car.h"
#include "car/drive/bot_car_control.h"
#include "car/drive/car_input.h"
#include "car/drive/car_race.h"
#include "car/drive/finish_player_second_lose_car_modifier.h"
#include "car/drive/finish_player_second_win_car_modifier.h"
#include "car/drive/player_car.h"
#include "car/drive/player_car_control.h"
#include "car/drive/race_phase_changed_event.h"
#include "car/drive/race_track_fixture.h"
#include "car/drive/race_traffic.h"
#include "car/drive/recording_car_sound.h"
#include "car/drive/start_standing_player_car_modifier.h"
#include "car/look/car_parts.h"
#include "car/track/bot_nicht_trigger.h"
#include "car/track/brake_trigger.h"
#include "car/track/player_hint_trigger.h"
#include "car/track/ramp_control.h"
#include "core/event_manager.h"
#include "core/tags.h"
#include "engine/input.h"
#include "engine/physics/box_collider.h"
#include "race/track/tutorial_trigger.h"
#include "tutorial/tutorial_utils.h"

namespace {

// Stands in for both the race and its traffic. It answers the cars from plain fields that a test
// can set, and notes what they ask of it in counters and lists.
class FakeRace : public ICarRace, public IRaceTraffic {
public:
    // The race clock does not run here, so a finish time taken from it can be compared exactly.
    float time = 12.5f;
    RaceType type = RaceType::Regular;
    std::vector<RacePhase> phases;
    int validations = 0, hides = 0;
    // The pointers tell which bot dropped a checkpoint. They do not keep the car alive.
    std::vector<std::pair<CarControl*, float>> drops;

    float TrackTime() const override { return time; }
    // Go is the phase until a car sets another one.
    RacePhase Phase() const override { return phases.empty() ? RacePhase::Go : phases.back(); }
    void SetPhase(RacePhase phase) override { phases.push_back(phase); }
    RaceType Type() const override { return type; }
    void ValidateFinishTime() override { ++validations; }
    void DropCheckpoint(CarControl& bot, float t) override { drops.emplace_back(&bot, t); }
    void HideAllTraffic() override { ++hides; }
};

// Puts cars on the built-in lanes by metres from a common start, lays trigger volumes across the
// road ahead of them, and drives them frame by frame against the fake race.
class RaceCarRulesTest : public car_drive_testing::RaceTrackTest {
protected:
    RaceCarRulesTest() {
        ICarRace::SetCurrent(&race);
        IRaceTraffic::SetCurrent(&race);
    }
    // The race is a member of this fixture, so it must be taken out of both global slots before it
    // is destroyed, or the next user of Current would reach a dead object.
    ~RaceCarRulesTest() override {
        ICarRace::SetCurrent(nullptr);
        IRaceTraffic::SetCurrent(nullptr);
    }

    // Copies the first configured car under a new id, so several cars in one test share their
    // values but not their id.
    DataModel::CarData CarRecord(const std::string& id) const {
        auto car = Record(GlobalData::Configurations->Cars.front().id);
        car.Id = id;
        return car;
    }
    static constexpr float kStart = 0.02f;
    // Lane time is a share of the lane's own length. On a lane of 1000 m, 60 m ahead is 0.02 +
    // 0.06 = 0.08; a longer lane gives a smaller number for the same metres.
    float TimeAt(int lane, float metres) const { return kStart + metres / lanes[static_cast<std::size_t>(lane)]->Distance; }
    void Place(CarControl& c, int lane, float metres = 0) {
        // The lanes come first, because the reset places the car on the lane chosen here.
        c.SetTrack(central, lanes, lane);
        c.startTime = TimeAt(lane, metres);
        c.ResetPositionAndRotation(c.startTime);
    }
    /// A volume across the whole road, `metres` ahead of the start on lane 1, `depth` deep.
    engine::GameObject& Zone(const char* tag, float metres, float depth = 2) {
        auto& object = engine().CreateObject(std::string("zone_") + tag);
        object.SetTag(tag);
        const float t = TimeAt(1, metres);
        object.transform().localPosition = lanes[1]->GetPointAtTime(t);
        // Turned with the lane, so the z size of the box runs along the road and the x size across
        // it.
        object.transform().localRotation = lanes[1]->GetRotationByIndex(lanes[1]->GetIndexAtTime(t));
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        // The box is centred on its point: the default depth of 2 at 60 m reaches from 59 to 61 m.
        // The 40 m of width let it catch cars on the other lanes too.
        box.size = {40, 6, depth};
        return object;
    }
    // Sends the event without touching the fake race, so race.phases holds just what the cars set
    // themselves.
    void Go() {
        RacePhaseChangedEvent e;
        e.Phase = RacePhase::Go;
        EventManager::DispatchEvent(e);
    }
    /// Runs until the car has driven past the point (or the step budget is spent).
    void DriveTo(const CarControl& c, int lane, float metres, int budget = 2000) {
        // The target is a time on the given lane, so pass the lane the car is meant to be on.
        const float t = TimeAt(lane, metres);
        // A car that stands still uses up the budget and the loop ends quietly. The checks after
        // the call have to notice that.
        for (int i = 0; i < budget && c.trajectoryTime < t; ++i) Frames(1);
    }

    FakeRace race;
};

TEST_F(RaceCarRulesTest, CarsStartAtGoAndBotsAfterTheirDelay) {
    PlayerCar player(CarRecord("player"));
    player.Compile();
    BotCar bot(CarRecord("bot"), true);
    bot.Compile();
    auto& p = *player.playerControl();
    auto& b = *bot.botControl();
    Place(p, 1);
    Place(b, 2);
    b.startDelay = 1.5f;
    // One second at 30 Hz, in which neither car may set off by itself.
    Frames(30);
    EXPECT_FALSE(p.isStarted || b.isStarted) << "nothing before Go";
    Go();
    EXPECT_TRUE(p.isStarted);
    Go();  // a second Go does not restart the bot's wait
    Frames(44);  // 1.47 s at 30 Hz
    EXPECT_FALSE(b.isStarted);
    // 46 frames are 1.53 s, just beyond the delay of 1.5 s.
    Frames(2);
    EXPECT_TRUE(b.isStarted);
}

TEST_F(RaceCarRulesTest, TheFinishLineStoresTheRaceTimeAndOnlyThePlayerEndsTheRace) {
    PlayerCar player(CarRecord("player"));
    player.Compile();
    BotCar bot(CarRecord("bot"), true);
    bot.Compile();
    auto& p = *player.playerControl();
    auto& b = *bot.botControl();
    Place(p, 1);
    Place(b, 2);
    // One volume serves both cars, since it spans their lanes. Driving to 70 m takes each of them
    // through it.
    Zone(Tags::FINISH_POINT, 60);
    Go();
    // Before the line the field holds a marker and not a time, so compare with kNotFinished before
    // using it.
    EXPECT_EQ(p.finishElapsedTime, CarControl::kNotFinished);
    DriveTo(p, 1, 70);
    DriveTo(b, 2, 70);
    EXPECT_TRUE(p.isFinished);
    // This is the fake race's clock, which shows that the car stores the time of the race and not
    // one of its own.
    EXPECT_FLOAT_EQ(p.finishElapsedTime, 12.5f);
    EXPECT_EQ(race.validations, 1);
    // The single entry comes from the player. The bot has finished too by now and set no phase.
    ASSERT_EQ(race.phases.size(), 1u);
    EXPECT_EQ(race.phases[0], RacePhase::FinishStarted);
    EXPECT_TRUE(b.isFinished);
    EXPECT_FLOAT_EQ(b.finishElapsedTime, 12.5f);
    EXPECT_EQ(race.validations, 1) << "a bot's finish settles nothing";
    EXPECT_FALSE(p.IsRunning());
}

TEST_F(RaceCarRulesTest, BotsDropTheirCheckpointsOnceEachInOrder) {
    BotCar bot(CarRecord("bot"), true);
    bot.Compile();
    auto& b = *bot.botControl();
    Place(b, 2);
    // Lane times on the bot's own lane, in driving order. The stops at 30 and 80 m fall after the
    // first and after the second.
    b.checkpoints = {TimeAt(2, 20), TimeAt(2, 50)};
    Go();
    DriveTo(b, 2, 30);
    ASSERT_EQ(race.drops.size(), 1u);
    DriveTo(b, 2, 80);
    ASSERT_EQ(race.drops.size(), 2u);
    EXPECT_EQ(race.drops[0].first, &b);
    // The drop carries the checkpoint's own time and not the place where the bot was in that
    // frame, which would lie a little further on.
    EXPECT_FLOAT_EQ(race.drops[0].second, b.checkpoints[0]);
    EXPECT_FLOAT_EQ(race.drops[1].second, b.checkpoints[1]);
    // Two more seconds with no checkpoint left show that the last one is not dropped again.
    Frames(60);
    EXPECT_EQ(race.drops.size(), 2u);
}

TEST_F(RaceCarRulesTest, AJammingHitCostsThePlayerThirtyPercentWhileRunning) {
    PlayerCar player(CarRecord("player"));
    player.Compile();
    auto& p = *player.playerControl();
    Place(p, 1);
    // Set by hand, so the hit before the start would have a speed to cut.
    p.speed = 20;
    EventManager::DispatchEvent(PlayerCarControl::kJammingHitEvent);
    EXPECT_FLOAT_EQ(p.speed, 20) << "not before the start";
    Go();
    Frames(30);
    // The event takes effect within the dispatch and no frame runs in between, so acceleration
    // plays no part: 20 m/s would become 14.
    const float before = p.speed;
    EventManager::DispatchEvent(PlayerCarControl::kJammingHitEvent);
    EXPECT_NEAR(p.speed, before * 0.7f, 1e-4f);
}

TEST_F(RaceCarRulesTest, DriftsOnlyWhereAZoneAllowsThatSideAndCountsIt) {
    PlayerCar player(CarRecord("player"));
    player.Compile();
    auto& p = *player.playerControl();
    auto& in = *player.input();
    int activations = 0;
    p.DriftActivated.push_back([&] { ++activations; });
    Place(p, 1);
    // Centred at 40 m and 60 m deep, the zone reaches from 10 to 70 m. The car is outside at the
    // start, inside at 20 m and out again at 80 m.
    auto& zone = Zone(Tags::DRIFT, 40, 60);
    zone.AddComponent<PlayerHintTrigger>().TrackDirection = Sides::left;
    Go();
    in.isDriftLeft = true;  // outside the zone: dropped
    Frames(1);
    EXPECT_FALSE(p.isDrifting);
    // A refused request is cleared at once. If it stayed set, the drift would begin by itself on
    // entering the zone.
    EXPECT_FALSE(in.isDriftLeft);

    DriveTo(p, 1, 20);
    in.isDriftRight = true;  // the zone allows the left only
    Frames(1);
    EXPECT_FALSE(p.isDrifting);
    // Read one frame before the drift begins, so the comparison below allows half a metre.
    const float metresAtStart = p.totalMeters;
    in.isDriftLeft = true;
    Frames(1);
    EXPECT_TRUE(p.isDrifting);
    // Left is -1 and right is 1, and the forced angle takes the same sign.
    EXPECT_EQ(p.driftSide, -1);
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(player.tyreSmokeOn());
    // A full second, well beyond the third of a second that the turn needs, so the whole angle can
    // be expected.
    Frames(30);
    EXPECT_NEAR(p.driftingForcedAngle, -CarControl::kDriftAngle, 1e-3f) << "turned in after a third of a second";
    EXPECT_NEAR(p.drifMetersContinuous, p.totalMeters - metresAtStart, 0.5f);
    EXPECT_GT(p.DriftingCounter, 0);
    EXPECT_LT(p.DriftingCounter, p.drifMetersContinuous) << "at most a point a metre";
    EXPECT_FLOAT_EQ(p.wheelAngle, p.wheelAngleMax) << "counter-steering to the right";

    DriveTo(p, 1, 80);  // out of the zone
    EXPECT_FALSE(p.isDrifting);
    EXPECT_FALSE(in.isDriftLeft) << "the request ends with the drift";
    EXPECT_FALSE(player.tyreSmokeOn());
    EXPECT_GE(p.drifMetersContinuousMax, p.drifMetersContinuous);
    // There was one drift, so its length is both the longest and the total.
    EXPECT_FLOAT_EQ(p.drifMetersTotal, p.drifMetersContinuousMax);
    // The refused request to the right did not count as a change of side.
    EXPECT_EQ(p.zigZagCount, 0);
}

TEST_F(RaceCarRulesTest, ASideChangeWithinASecondIsAZigZag) {
    struct Case {
        // 25 frames are 0.83 s and still count as one movement; 40 frames are 1.33 s and do not.
        // With 0 the right drift is asked for while the left one is running.
        int pauseFrames;  // between the left drift's end and the right one (30 Hz)
        int zigZags;
    };
    for (const Case& c : {Case{0, 1}, Case{25, 1}, Case{40, 0}}) {
        PlayerCar player(CarRecord("player"));
        player.Compile();
        auto& p = *player.playerControl();
        auto& in = *player.input();
        Place(p, 1);
        // Two volumes in the same place, one for each side, so both directions are allowed there.
        // At 300 m deep they reach from behind the start to 160 m, and the car stays inside for
        // the whole case.
        auto& left = Zone(Tags::DRIFT, 10, 300);
        left.AddComponent<PlayerHintTrigger>().TrackDirection = Sides::left;
        auto& right = Zone(Tags::DRIFT, 10, 300);
        right.AddComponent<PlayerHintTrigger>().TrackDirection = Sides::right;
        Go();
        Frames(30);
        in.isDriftLeft = true;
        Frames(10);
        ASSERT_EQ(p.driftSide, -1);
        if (c.pauseFrames > 0) {
            in.isDriftLeft = false;  // the drift stops
            Frames(c.pauseFrames);
            ASSERT_FALSE(p.isDrifting);
        }
        // Without a pause the left request is still set here, and the new one to the right has to
        // win.
        in.isDriftRight = true;
        Frames(1);
        EXPECT_EQ(p.driftSide, 1);
        EXPECT_EQ(p.zigZagCount, c.zigZags) << c.pauseFrames << " frames apart";
        // The zones go before the next case lays its own in the same place. Left behind, they
        // would add further volumes to the following run.
        engine().Destroy(left);
        engine().Destroy(right);
        Frames(1);
    }
}

TEST_F(RaceCarRulesTest, ANichtZoneRetunesOnlyItsBotOutsideDragRaces) {
    struct Case {
        int botId;
        RaceType type;
        bool retuned;
    };
    // The first row matches the bot. The second has another bot's number, and the third the right
    // number in a drag race.
    for (const Case& c : {Case{7, RaceType::Regular, true}, Case{8, RaceType::Regular, false}, Case{7, RaceType::Drag, false}}) {
        race.type = c.type;
        BotCar bot(CarRecord("bot"), true);
        bot.Compile();
        auto& b = *bot.botControl();
        // The bot's id is text while the zone holds a number, so "7" has to match 7. It is set
        // apart from the id of the car record.
        b.id = "7";
        Place(b, 2);
        // Copied before the drive, because the zone changes the car's own parameters.
        const float power = b.carParams().power, weight = b.carParams().weight;
        auto& zone = Zone(Tags::NICHT, 20);
        auto& nicht = zone.AddComponent<BotNichtTrigger>();
        nicht.botId = c.botId;
        // Both values are factors: the power becomes 1.5 times and the weight 0.8 times what it
        // was.
        nicht.parametersDifference = 1.5f;
        nicht.weightDifferece = 0.8f;
        Go();
        DriveTo(b, 2, 30);
        EXPECT_FLOAT_EQ(b.carParams().power, c.retuned ? power * 1.5f : power) << c.botId;
        EXPECT_FLOAT_EQ(b.carParams().weight, c.retuned ? weight * 0.8f : weight) << c.botId;
        engine().Destroy(zone);
        Frames(1);
    }
}

TEST_F(RaceCarRulesTest, ATutorialZoneRunsItsStepOnceAndOnlyWhenEnabled) {
    // Steps 1 and 11 each place the tutorial camera, at 80 and 40 m ahead.
    int steps1 = 0, steps11 = 0;
    TutorialUtils::Hooks().tutorialCamera = [&](float distance, const engine::Vector3&) {
        // The comparison adds 1 when it holds and 0 otherwise, so the distance tells which step
        // ran.
        steps1 += distance == 80;
        steps11 += distance == 40;
    };
    PlayerCar player(CarRecord("player"));
    player.Compile();
    auto& p = *player.playerControl();
    Place(p, 1);
    auto& on = Zone(Tags::TUTORIAL, 20).AddComponent<TutorialTrigger>();
    on.id = 1;
    auto& off = Zone(Tags::TUTORIAL, 40).AddComponent<TutorialTrigger>();
    off.id = 11;
    // Switched off before the start, though the car drives through this volume as well.
    off.SetEnabled(false);
    Go();
    DriveTo(p, 1, 60);
    // The hook is shared and refers to the two counters of this test. It has to be cleared before
    // they go out of scope.
    TutorialUtils::Hooks().tutorialCamera = nullptr;
    EXPECT_EQ(steps1, 1);
    EXPECT_EQ(steps11, 0);
    // The step switches its trigger off when it has run, which is how it runs once.
    EXPECT_FALSE(on.enabled());
    EXPECT_FALSE(off.enabled());
}

TEST_F(RaceCarRulesTest, ARampJumpsTheCarAndOneWithoutDataLogsAndDoesNot) {
    testing_support::LogCapture log;
    PlayerCar player(CarRecord("player"));
    player.Compile();
    auto& p = *player.playerControl();
    Place(p, 1);
    auto& bare = Zone(Tags::RAMP, 15);
    // Emptied explicitly, so the case does not depend on what the component starts with.
    bare.AddComponent<RampControl>().data.reset();
    auto& ramp = Zone(Tags::RAMP, 60);
    auto data = std::make_shared<CarJumpAnimationsAsset>();
    // One second in the air, 2 m at the highest point.
    data->duration = 1;
    data->height = 2;
    ramp.AddComponent<RampControl>().data = data;
    Go();
    DriveTo(p, 1, 30);
    EXPECT_FALSE(p.isJumping());
    EXPECT_EQ(p.jumpCount, 0);
    int errors = 0;
    // One message for the whole pass, although the car may touch the volume in several frames.
    for (const auto& e : log.entries) errors += e.text.find("without jump data") != std::string::npos;
    EXPECT_EQ(errors, 1);

    // The volume begins at 59 m, so at 60.5 m the car is already in the air.
    DriveTo(p, 1, 60.5f);
    ASSERT_TRUE(p.isJumping());
    EXPECT_EQ(p.jumpCount, 1);
    Frames(15);  // half way: at the top
    // The jump began some frames before the count of 15, so the car is near the top and not
    // exactly on it; hence the wide tolerance.
    EXPECT_NEAR(player.body()->transform().localPosition.y - 0.0f, 2, 0.3f);
    // The jump lifts the body alone. The car's own object stays on the lane, and mainPositionFinal
    // is the position with the height added.
    EXPECT_NEAR(p.mainPositionFinal.y - p.gameObject().transform().localPosition.y, player.body()->transform().localPosition.y, 1e-4f);
    // 35 frames after the check that it was jumping, the second in the air is over.
    Frames(20);
    EXPECT_FALSE(p.isJumping());
    EXPECT_EQ(p.jumpCount, 1);
}

TEST_F(RaceCarRulesTest, ALandingPlaysTheCrashOfTheCarsSound) {
    PlayerCar player(CarRecord("player"));
    player.Compile();
    auto& p = *player.playerControl();
    // Added to the object that carries the control, and it notes the name of each call in place of
    // playing anything.
    auto& sound = p.gameObject().AddComponent<car_drive_testing::RecordingCarSound>();
    Place(p, 1);
    auto& ramp = Zone(Tags::RAMP, 60);
    auto data = std::make_shared<CarJumpAnimationsAsset>();
    data->duration = 1;
    data->height = 2;
    ramp.AddComponent<RampControl>().data = data;
    Go();
    DriveTo(p, 1, 60.5f);
    ASSERT_TRUE(p.isJumping());
    // Counts one name among all the recorded calls, so other sounds of the drive do not disturb
    // the result.
    const auto crashes = [&sound] { return std::count(sound.calls.begin(), sound.calls.end(), "PlayBorderCrash"); };
    Frames(15);
    EXPECT_EQ(crashes(), 0) << "in the air";
    Frames(20);
    ASSERT_FALSE(p.isJumping());
    EXPECT_EQ(crashes(), 1);
}

TEST_F(RaceCarRulesTest, ABrakeZoneSlowsTheCarToItsSpeedAndAFlatOneBrakesAtTheMaximum) {
    struct Case {
        float depth;
    };
    // The depth picks the rule: 30 m gives a distance to brake over, 0 gives none.
    for (const Case& c : {Case{30}, Case{0}}) {
        PlayerCar player(CarRecord("player"));
        player.Compile();
        auto& p = *player.playerControl();
        Place(p, 1);
        Go();
        Frames(90);
        const float fast = p.speed;
        // The car must be well above the zone's 10 m/s, or there would be nothing to brake.
        ASSERT_GT(fast, 15);
        // The metres driven so far plus 10, so the zone begins ahead of the car wherever the three
        // seconds took it.
        const float ahead = (p.trajectoryTime - kStart) * lanes[1]->Distance + 10;
        // The box is placed by its centre, so half the depth is added to put its near edge at
        // `ahead`. The tag plays no part: the BrakeTrigger on it makes it a brake zone.
        auto& zone = Zone("Untagged", ahead + c.depth / 2, c.depth > 0 ? c.depth : 200);
        auto& brake = zone.AddComponent<BrakeTrigger>();
        brake.resultSpeed = 10;
        // Flattened after it was made, which leaves the volume's centre at `ahead`.
        if (c.depth == 0) zone.GetComponent<engine::BoxCollider>()->size.z = 0;
        DriveTo(p, 1, ahead + 1, 60);
        if (c.depth > 0) {
            // From v squared = 2 * a * s: slowing from 20 to 10 m/s over 30 m takes (400 - 100) /
            // 60 = 5 m/s². The wide tolerance allows for the speed changing before the zone is
            // reached.
            EXPECT_NEAR(p.braking, (fast * fast - 100) / (2 * c.depth), 0.35f * p.braking) << "enough to reach 10 m/s over the depth";
            DriveTo(p, 1, ahead + c.depth - 0.5f, 200);
            EXPECT_NEAR(p.speed, 10, 1.5f);
            DriveTo(p, 1, ahead + c.depth + 5, 200);
            EXPECT_FLOAT_EQ(p.braking, 0) << "out of the zone";
        } else {
            // With no depth the formula would divide by 0, so the car's largest braking is used.
            EXPECT_FLOAT_EQ(p.braking, p.carParams().maxBraking);
        }
        engine().Destroy(zone);
        Frames(1);
    }
}

TEST_F(RaceCarRulesTest, TheStandingStartEasesTheCarOntoItsLine) {
    PlayerCar player(CarRecord("player"));
    player.Compile();
    auto& p = *player.playerControl();
    Place(p, 1, 100);
    // The modifier comes with the compiled player car; the test just looks it up.
    auto* standing = p.GetCarModifier<StartStandingPlayerCarModifier>();
    ASSERT_NE(standing, nullptr);
    EXPECT_FLOAT_EQ(standing->duration, 3);
    ASSERT_TRUE(standing->Start());
    // Starting it moves the car back by 0.01 of the lane at once. It then glides forward to
    // startTime, without a Go.
    EXPECT_NEAR(p.trajectoryTime, p.startTime - 0.01f, 1e-6f);
    Frames(45);  // half time: sine out is past 70 % of the way
    // At half time the sine gives 0.707, so about 0.003 of the lane is still to go.
    EXPECT_NEAR(p.trajectoryTime, p.startTime - 0.01f + 0.01f * std::sin(0.5f * 1.5707963f), 2e-4f);
    // 91 frames in all, one more than the 3 s need.
    Frames(46);
    EXPECT_FALSE(standing->Enabled());
    EXPECT_FLOAT_EQ(p.trajectoryTime, p.startTime);
}

TEST_F(RaceCarRulesTest, TheSecondPlaceRunOutsHaltTheCarAndClearTheTraffic) {
    for (bool win : {true, false}) {
        PlayerCar player(CarRecord("player"));
        player.Compile();
        auto& p = *player.playerControl();
        Place(p, 1);
        // The finish is set as a lane time and no finish volume is laid, so the run-out below is
        // started by the test itself.
        p.finishTime = TimeAt(1, 100);
        Go();
        DriveTo(p, 1, 110);
        const float past = (p.trajectoryTime - p.finishTime) * lanes[1]->Distance;
        // The two branches have different pointer types. Casting one to the base lets the other
        // convert to it.
        CarModifier* runOut = win ? static_cast<CarModifier*>(p.GetCarModifier<FinishPlayerSecondWinCarModifier>())
                                  : p.GetCarModifier<FinishPlayerSecondLoseCarModifier>();
        ASSERT_NE(runOut, nullptr);
        // The race outlives both rounds of the loop and its counter keeps growing, so the
        // difference is checked.
        const int hides = race.hides;
        ASSERT_TRUE(runOut->Start());
        EXPECT_EQ(race.hides, hides + 1);
        // The run-out moves the car itself, so the normal driving physics must be off meanwhile.
        EXPECT_FALSE(p.isCalcPhysics);
        Frames(600);
        EXPECT_FALSE(runOut->Enabled()) << "done once standing";
        EXPECT_FLOAT_EQ(p.speed, 0);
        // Measured from the finish line and not from where the run-out began, so the start some 10
        // m past the line does not add to the 65 m.
        const float stopped = (p.trajectoryTime - p.finishTime) * lanes[1]->Distance;
        EXPECT_NEAR(stopped, 65, 1.5f) << "35 m on, 30 m to a halt (started " << past << " m past)";
        // After a win the wheels end straight; after a loss they stay turned half way to the
        // right.
        EXPECT_FLOAT_EQ(p.wheelAngle, win ? 0 : 0.5f * p.wheelAngleMax);
    }
}

TEST_F(RaceCarRulesTest, WheelsRollByTheSpeedAndSteerByTheWheelAngle) {
    PlayerCar player(CarRecord("player"));
    player.Compile();
    auto& p = *player.playerControl();
    Place(p, 1);
    Go();
    // Checked to be above 0 first, as it divides below. With a radius of 0.3 m, 0.3 m of road
    // turns the wheel by 57.3 degrees, and whole turns are taken off.
    const float radius = p.carParams().wheelRadius;
    ASSERT_GT(radius, 0);
    Frames(20);
    // A wheel rolls its circumference a turn.
    EXPECT_NEAR(p.wheelSpinAngle, std::fmod(p.totalMeters / radius * 57.2957795f, 360.0f), 0.5f);
    p.input->SetActive(true);
    engine::Input::SetKey(engine::KeyCode::LeftArrow, true);
    Frames(1);
    // Let go without another frame, so the angle just read still stands and the key does not stay
    // down in the shared input.
    engine::Input::SetKey(engine::KeyCode::LeftArrow, false);
    EXPECT_FLOAT_EQ(p.wheelAngle, -p.wheelAngleMax);
    int front = 0;
    for (engine::GameObject* wheel : player.wheels())
        if (auto* w = wheel->GetComponent<CarWheel>()) {
            // The wheels take their roll from the control's single angle, so front and rear turn
            // together.
            EXPECT_FLOAT_EQ(w->spinAngle, p.wheelSpinAngle);
            // The steering angle is expected on front wheels. The count makes sure that two of
            // them were really looked at.
            if (w->front) {
                ++front;
                EXPECT_FLOAT_EQ(w->steerAngle, -p.wheelAngleMax);
            }
        }
    EXPECT_EQ(front, 2);
}

TEST_F(RaceCarRulesTest, TheAutomaticDriverGoesRoundTrafficInItsLane) {
    BotCar bot(CarRecord("bot"), true);
    bot.Compile();
    auto& b = *bot.botControl();
    Place(b, 2);
    // A traffic car's side volume standing in the bot's lane 60 m on.
    auto& traffic = engine().CreateObject("traffic");
    traffic.SetTag(Tags::TRAFFIC);
    const float t = TimeAt(2, 60);
    // Raised by half the height of the box, so that it stands on the road.
    traffic.transform().localPosition = lanes[2]->GetPointAtTime(t) + engine::Vector3{0, 0.75f, 0};
    auto& box = traffic.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = {1.8f, 1.5f, 4.2f};
    Go();
    // The goal is measured on lane 2 although the bot leaves it on the way, so 70 m is approximate
    // here.
    DriveTo(b, 2, 70);
    EXPECT_NE(b.laneIndex, 2) << "it changed lanes before the traffic car";
    EXPECT_EQ(b.laneIndex, 1) << "the left lane first";
}

}  // namespace
