/** @file shot_modules_test.cpp Start, finish and further camera shots on a built-in track. */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "car/drive/nitro_active_event.h"
#include "car/track/trajectory.h"
#include "engine/bezier_spline.h"
#include "engine/input.h"
#include "engine/rotation_interpolation.h"
#include "engine/time.h"
#include "engine/world_pose.h"
#include "race/screens/camera/race_camera_fixture.h"
#include "race/screens/camera/race_camera_module_before_start_lights.h"
#include "race/screens/camera/race_camera_module_drag_ready.h"
#include "race/screens/camera/race_camera_module_drag_start.h"
#include "race/screens/camera/race_camera_module_during_drag_race.h"
#include "race/screens/camera/race_camera_module_during_start_lights.h"
#include "race/screens/camera/race_camera_module_finish1.h"
#include "race/screens/camera/race_camera_module_finish2.h"
#include "race/screens/camera/race_camera_module_finish_brake.h"
#include "race/screens/camera/race_camera_module_minigame_vibro.h"
#include "race/screens/camera/race_camera_module_reach_target.h"
#include "race/screens/camera/race_camera_module_shaking_hands.h"
#include "race/screens/camera/race_camera_module_steady.h"
#include "race/screens/camera/race_camera_overlays.h"

namespace {

using race_camera_testing::RaceCameraTest;

// Shared helpers for the shot tests. Durations are counted in frames and divided by 30, the frames
// per second these tests run at, so 15 frames stand for 0.5 s.
class ShotTest : public RaceCameraTest {
protected:
    /// A bot on another lane, sharing the player's car record's look.
    IRaceCameraRace::Bot Bot(int lane, CarVisualMode mode = CarVisualMode::DEFAULT, float offset = 0) {
        // The bot is a bare car control on its own object, without a PlayerCar around it. It
        // stands at track time 0.1 like the player's car, with physics off so that it stays there.
        auto& object = engine().CreateObject("Bot");
        auto& control = object.AddComponent<CarControl>();
        control.isCalcPhysics = false;
        control.SetTrack(central, lanes, lane);
        control.ResetPositionAndRotation(0.1f);
        return {&control, mode, offset};
    }
    // Returns 0 for a module that is already inactive and the limit for one that does not end, so
    // a stuck shot gives a failed duration check and not a hang. Callers that ignore the result
    // get no such signal.
    int FramesUntilEnded(const RaceCameraModule& m, int limit = 1000) {
        int n = 0;
        while (m.IsActive() && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }
};

TEST_F(ShotTest, RivalShotsSkipGhostsAndTakeAboutASecondEach) {
    race.bots = {Bot(0, CarVisualMode::WHITE_GHOST)};
    RaceCamera& camera = MakeCamera();
    auto* rivals = camera.SetActiveModule<RaceCameraModuleBeforeStartLights>();
    EXPECT_LE(FramesUntilEnded(*rivals), 1) << "against ghosts only the shots end at once";

    // The bots are replaced after the camera was made, so the module has to read the race again at
    // each activation. With each record set to 1 s, three rivals take 3 s, about 90 frames; the
    // tolerance of 0.15 s allows four frames either way.
    race.bots = {Bot(0), Bot(2), Bot(3)};
    for (auto& record : camera.assetDirty->rivalsStartCutscenes) record.animationTime = 1;
    camera.StopCurrentModule();
    camera.SetActiveModule<RaceCameraModuleBeforeStartLights>();
    const int frames = FramesUntilEnded(*rivals);
    EXPECT_NEAR(frames / 30.0f, 3.0f, 0.15f);
}

// Tells the two start poses apart by their field of view: 20 for the line, 40 for the piloton.
// Just the record of the car's own lane is marked, so using another lane's record would show as
// well.
TEST_F(ShotTest, StaggeredOrEmptyStartsUseThePilotonPose) {
    RaceCamera& camera = MakeCamera();
    auto* start = camera.GetModule<RaceCameraModuleDuringStartLights>();
    const std::string lane = car->trajectory->trajectoryInfo->id;
    for (auto& record : camera.assetDirty->playerStartCutscenes)
        if (record.trajectory == lane) {
            record.line.fov = 20;
            record.piloton.fov = 40;
        }
    struct Case {
        std::vector<float> offsets;
        bool line;
    };
    // The player's time offset is 0. Bots at 0 and 0 start level with it and give the line pose;
    // one bot at 1 is enough for the piloton pose, and so is an empty field.
    for (const Case& c : {Case{{0, 0}, true}, Case{{0, 1}, false}, Case{{}, false}}) {
        race.bots.clear();
        for (float o : c.offsets) race.bots.push_back(Bot(0, CarVisualMode::DEFAULT, o));
        // The bots must be in place before this call, since the choice depends on their offsets.
        // Stopping the module then copies its pose to the camera, which is why camera.fov can be
        // read without running a frame.
        ASSERT_TRUE(start->ApplyPlayerStartStandSettings());
        camera.SetActiveModule<RaceCameraModuleDuringStartLights>();
        camera.StopCurrentModule();
        EXPECT_FLOAT_EQ(camera.fov, c.line ? 20 : 40) << c.offsets.size();
    }
}

// Guards the cut between two modules: the drag view has to begin where the ready shot stopped, or
// the picture would jump at the start.
TEST_F(ShotTest, DragReadyEndsInTheDragFollowStartPose) {
    RaceCamera& camera = MakeCamera(nullptr, RaceType::Drag);
    auto* ready = camera.SetActiveModule<RaceCameraModuleDragReady>();
    FramesUntilEnded(*ready);
    // The end pose is stored before the switch, and the drag view is read right after activation
    // with no frame between. The car does not move, so a difference can come from the modules
    // alone.
    const auto endPosition = ready->Position();
    const auto endRotation = ready->Rotation();
    auto* drag = camera.SetActiveModule<RaceCameraModuleDuringDragRace>();
    EXPECT_NEAR(engine::Vector3::Distance(drag->Position(), endPosition), 0, 1e-4);
    EXPECT_NEAR(engine::Rotation::Angle(drag->Rotation(), endRotation), 0, 0.05);
    EXPECT_FLOAT_EQ(drag->Fov(), ready->Fov());
}

TEST_F(ShotTest, FinishOneStandsFortyMetresAheadAndClampsAtTheLaneEnd) {
    RaceCamera& camera = MakeCamera();
    const auto& lane = *car->trajectory;
    auto* finish = camera.SetActiveModule<RaceCameraModuleFinish1>();
    // Track time is a fraction of the lane, so metres are divided by the lane's length. On a lane
    // of 1000 m a car at 0.1 gives 0.1 + 40 / 1000 = 0.14.
    const float s = car->trajectoryTime + 40 / lane.Distance;
    const auto base = lane.GetPointWithOffsetByIndex(lane.GetIndexAtTime(s), car->currentTrajectoryOffset);
    // The offset of 3 and 2 metres is perpendicular, so its length is the root of 9 + 4 = 13. The
    // check covers the distance from the lane point, not the side.
    EXPECT_NEAR(engine::Vector3::Distance(finish->Position(), base), std::sqrt(13.0f), 1e-3) << "3 right, 2 up";
    EXPECT_FLOAT_EQ(finish->Fov(), 30);

    camera.StopCurrentModule();
    // From 0.999 the forty metres run past the end: on a lane of 1000 m the sum is 1.039, which
    // must be held at 1. The shot is stopped and activated again because the place is taken at
    // activation.
    car->ResetPositionAndRotation(0.999f);
    camera.SetActiveModule<RaceCameraModuleFinish1>();
    const auto end = lane.GetPointWithOffsetByIndex(lane.GetIndexAtTime(1), 0);
    EXPECT_NEAR(engine::Vector3::Distance(finish->Position(), end), std::sqrt(13.0f), 1e-3);
}

TEST_F(ShotTest, FinishTwoStandsPastTheLineAfterAWinElseAheadOfTheCar) {
    RaceCamera& camera = MakeCamera();
    race.finish = 0.9f;
    // Activates the shot afresh for the given result and turns its position back into a track
    // time. The camera stands 1 m above the track, so that height is taken off before the central
    // line is searched.
    auto place = [&](bool won, bool withRace) {
        race.won = won;
        IRaceCameraRace::SetCurrent(withRace ? &race : nullptr);
        camera.StopCurrentModule();
        auto* f = camera.SetActiveModule<RaceCameraModuleFinish2>();
        EXPECT_FLOAT_EQ(f->Fov(), 28);
        return central->GetTimeByPos(f->Position() - engine::Vector3{0, 1, 0});
    };
    const float perMetre = 1 / central->Distance;
    // On a track of 1000 m the win gives 0.9 + 0.07 = 0.97, and the loss with the car at 0.1 gives
    // 0.135. The tolerance of 2e-3 would be 2 m there.
    EXPECT_NEAR(place(true, true), 0.9f + 70 * perMetre, 2e-3);
    EXPECT_NEAR(place(false, true), car->trackProgressTime + 35 * perMetre, 2e-3);
    // A loser already beyond the finish at 0.9 gets the winner's place: 0.97 on 1000 m, where 35 m
    // ahead of the car would give 0.985. The limit of 1 matters on tracks shorter than 700 m.
    car->trackProgressTime = 0.95f;
    EXPECT_NEAR(place(false, true), std::min(0.9f + 70 * perMetre, 1.0f), 2e-3) << "past the line";
    IRaceCameraRace::SetCurrent(&race);
}

TEST_F(ShotTest, SteadyEndsAfterTheSettleAndHoldsForAStartInLine) {
    RaceCamera& camera = MakeCamera();
    // With a watch time of 0.5 s the two cases are well apart: about 0.1 s after the start without
    // bots, and 0.1 + 0.5 = 0.6 s with a bot level with the player.
    camera.raceSettings->watchTargetTime = 0.5f;
    for (bool lined : {false, true}) {
        race.bots.clear();
        if (lined) race.bots.push_back(Bot(0));
        // The second round would otherwise begin with a car that has already started. The six
        // frames before the start are run outside FramesUntilEnded, so the waiting does not count
        // towards the measured time.
        car->isStarted = false;
        auto* steady = camera.SetActiveModule<RaceCameraModuleSteady>();
        Frames(6);
        car->isStarted = true;
        const int frames = FramesUntilEnded(*steady);
        EXPECT_NEAR(frames / 30.0f, lined ? 0.6f : 0.1f, 0.07f) << lined;
        camera.StopCurrentModule();
    }
}

TEST_F(ShotTest, ReachTargetUsesTheDistanceOfTheCarSpeed) {
    RaceCamera& camera = MakeCamera();
    auto& s = *camera.raceSettings;
    // The two ends of the range: a standing car is followed at minDistance, a car at speed 150 at
    // maxDistance. The limits are read from the camera's settings, so the test holds for other
    // authored values.
    for (auto [speed, distance] : {std::pair{0.f, s.minDistance}, {150.f, s.maxDistance}}) {
        car->speed = speed;
        // Both rounds begin 30 m above the car, so the camera has a real way to go and cannot pass
        // by already being at the right distance.
        camera.SetParameters(car->mainPositionFinal + engine::Vector3{0, 30, 0}, {}, 30);
        auto* reach = camera.SetActiveModule<RaceCameraModuleReachTarget>();
        FramesUntilEnded(*reach);
        Frames(1);
        // The distance is measured from the point the camera looks after, the car's position plus
        // the target offset turned with the car, not from the car's origin.
        const auto followed = car->mainPositionFinal + car->mainRotation * s.targetOffset;
        // The last frame is one step short of the end of the move.
        EXPECT_NEAR(engine::Vector3::Distance(camera.position, followed), distance, 1.5f) << speed;
    }
}

TEST_F(ShotTest, VibroAtRestDoesNotShakeAndShakingHandsStartsFromTheAdoptedPose) {
    RaceCamera& camera = MakeCamera();
    camera.SetParameters({1, 2, 3}, {}, 33);
    auto* vibro = camera.SetActiveModule<RaceCameraModuleMinigameVibro>();
    // Twelve frames are 0.4 s. The rotation is stored after the turn, so that the second that
    // follows can show a shake and nothing else.
    Frames(12);  // past the 0.3 s turn
    const auto held = vibro->Rotation();
    Frames(30);
    EXPECT_NEAR(engine::Rotation::Angle(vibro->Rotation(), held), 0, 1e-3);

    // The pose is given again because the module before has turned the camera. The next one starts
    // from what the camera holds now.
    camera.SetParameters({1, 2, 3}, {}, 33);
    camera.SetActiveModule<RaceCameraModuleShakingHands>();
    Frames(1);
    EXPECT_LT(engine::Vector3::Distance(camera.position, {1, 2, 3}), 0.01f) << "a sway, not a jump";
    EXPECT_NEAR(camera.fov, 33, 0.01f);
}


// Stands in for both overlays and writes their calls into one list, so a test can check the order
// between fades and stripes. The fade field is the time the intro is told a fade takes.
class FadeSpy : public ICameraBlackOut, public IRaceLetterbox {
public:
    std::vector<std::string> calls;
    float fade = 0.5f;
    void BlackOut(bool reversed) override { calls.push_back(reversed ? "in" : "out"); }
    void RemoveBlackOutInstant() override { calls.push_back("removed"); }
    float BleachAnimationTime() const override { return fade; }
    void ShowBlackStripes(bool shown) override { calls.push_back(shown ? "bars" : "no bars"); }
};

class DragIntroTest : public ShotTest {
protected:
    DragIntroTest() {
        ICameraBlackOut::SetCurrent(&fade);
        IRaceLetterbox::SetCurrent(&fade);
    }
    // The overlays are registered as plain pointers to a member of this fixture, so they are taken
    // back before that member is destroyed. The key state is global as well, and a key left down
    // would reach the next test.
    ~DragIntroTest() override {
        ICameraBlackOut::SetCurrent(nullptr);
        IRaceLetterbox::SetCurrent(nullptr);
        engine::Input::Reset();
    }
    FadeSpy fade;
};

TEST_F(DragIntroTest, AKeyHeldAtTheStartDoesNotSkipButAPressDuringTheFirstShotSkipsBoth) {
    RaceCamera& camera = MakeCamera(nullptr, RaceType::Drag);
    auto& shots = camera.assetDirty->pvpDragCutscene;
    shots.firstAnimationTime = shots.secondAnimationTime = 1;
    // One frame runs with the key down before the intro begins, so the intro meets a held key and
    // not a fresh press.
    engine::Input::SetKey(engine::KeyCode::Space, true);
    Frames(1);
    auto* intro = camera.SetActiveModule<RaceCameraModuleDragStart>();
    Frames(20);
    EXPECT_TRUE(intro->IsActive()) << "held from before: the intro waits for the release";
    engine::Input::SetKey(engine::KeyCode::Space, false);
    // The 40 frames so far are 1.33 s, less than the 2 s of both shots, so the intro cannot have
    // run out by itself. Its end within the next three frames has to come from the press.
    Frames(20);
    ASSERT_TRUE(intro->IsActive());
    engine::Input::SetKey(engine::KeyCode::Space, true);
    Frames(3);
    EXPECT_FALSE(intro->IsActive());
    EXPECT_EQ(fade.calls.back(), "removed") << "no fade is left on screen";
    EXPECT_NE(std::find(fade.calls.begin(), fade.calls.end(), "no bars"), fade.calls.end());
}

TEST_F(DragIntroTest, TheFadeOutBeginsTheFadeTimeBeforeTheCutAndWithoutOverlayNothingFades) {
    RaceCamera& camera = MakeCamera(nullptr, RaceType::Drag);
    auto& shots = camera.assetDirty->pvpDragCutscene;
    shots.firstAnimationTime = 1;
    shots.secondAnimationTime = 1;
    fade.fade = 0.5f;
    auto* intro = camera.SetActiveModule<RaceCameraModuleDragStart>();
    // The first shot lasts 1 s and the fade 0.5 s, so the fade has to begin at 0.5 s. Thirteen
    // frames are 0.43 s and sixteen are 0.53 s, one check on either side of that moment.
    Frames(13);  // 0.43 s
    EXPECT_EQ(std::count(fade.calls.begin(), fade.calls.end(), "out"), 0);
    Frames(3);  // past 0.5 s
    EXPECT_EQ(std::count(fade.calls.begin(), fade.calls.end(), "out"), 1);
    FramesUntilEnded(*intro);
    EXPECT_EQ(std::count(fade.calls.begin(), fade.calls.end(), "removed"), 0);

    // Just the fade overlay is taken away; the stripes still report to the spy. That is why the
    // second run must record the two stripe calls and nothing else.
    ICameraBlackOut::SetCurrent(nullptr);
    fade.calls.clear();
    camera.StopCurrentModule();
    auto* again = camera.SetActiveModule<RaceCameraModuleDragStart>();
    EXPECT_NEAR(FramesUntilEnded(*again) / 30.0f, 2.0f, 0.15f) << "both shots run without an overlay";
    EXPECT_EQ(fade.calls, (std::vector<std::string>{"bars", "no bars"}));
}

TEST_F(ShotTest, BrakeFinishTakesTheLossPlacementAfterAFalseStart) {
    // Two knots, each a point with its two handles, make a straight 100 m line along z. Extras
    // gets just the address, so the spline has to live as long as shots are placed on it.
    engine::BezierSpline spline({{{0, 0, 0}, {0, 0, -10}, {0, 0, 10}}, {{0, 0, 100}, {0, 0, 90}, {0, 0, 110}}}, false);
    extras->trajectoryBezier = &spline;
    car->trajectoryTime = 0.2f;
    race.won = true;
    RaceCamera& camera = MakeCamera(nullptr, RaceType::Brake);
    auto place = [&] {
        camera.StopCurrentModule();
        return camera.SetActiveModule<RaceCameraModuleFinishBrake>()->Position();
    };
    const auto win = place();
    // The race still counts as won here, so the false start has to outweigh the win. The loss
    // below is placed without a false start, and with the car standing still the two positions
    // must be exactly equal.
    car->isFalseStart = true;
    const auto falseStart = place();
    race.won = false;
    car->isFalseStart = false;
    const auto loss = place();
    EXPECT_EQ(falseStart, loss);
    EXPECT_NE(win, loss);
    EXPECT_FLOAT_EQ(camera.GetModule<RaceCameraModuleFinishBrake>()->Fov(), 28);
}

TEST_F(ShotTest, TheDragViewKeepsItsNitroTurnAfterTheFirstNitro) {
    race.phase = RacePhase::Go;
    RaceCamera& camera = MakeCamera(nullptr, RaceType::Drag);
    auto* drag = camera.SetActiveModule<RaceCameraModuleDuringDragRace>();
    NitroActiveEvent on(true, false), off(false, false);
    // Both events go through the player's car, and no frame runs in this test, so the angle is set
    // by the handling of the events. The event that ends the nitro must leave it at 20.
    player->Dispatch(on);
    player->Dispatch(off);
    EXPECT_FLOAT_EQ(drag->nitroAddAngle, 20);
}

}  // namespace
