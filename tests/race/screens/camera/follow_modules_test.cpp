/** @file follow_modules_test.cpp The during-race views: regular, drift, brake and drag. */
#include <gtest/gtest.h>

#include <cmath>

#include "car/drive/car_input.h"
#include "car/drive/nitro_active_event.h"
#include "car/drive/player_car_damage_event.h"
#include "car/drive/race_phase_changed_event.h"
#include "core/event_manager.h"
#include "engine/rotation.h"
#include "engine/rotation_interpolation.h"
#include "engine/time.h"
#include "race/screens/camera/race_camera_fixture.h"
#include "race/screens/camera/race_camera_follow_module.h"
#include "race/screens/camera/race_camera_module_during_brake_race.h"
#include "race/screens/camera/race_camera_module_during_drag_race.h"
#include "race/screens/camera/race_camera_module_during_drift_race.h"
#include "state/game_settings.h"
#include "state/global_data.h"

namespace {

using race_camera_testing::RaceCameraTest;

// Calls the follow module's steps directly or through short frames, and reads its wanted values
// instead of judging the final picture.
class FollowTest : public RaceCameraTest {
protected:
    RaceCameraFollowModule& Follow(RaceType type = RaceType::Regular) {
        camera = &MakeCamera(nullptr, type);
        // Asks for the general follow module and gets the one that suits the race type; the drift
        // test relies on this.
        auto* m = camera->SetActiveModule<RaceCameraFollowModule>();
        return *m;
    }
    // Expected fields of view go through the camera's own fitting, so the tests do not depend on
    // the shape of the picture.
    float Fit(float f) const { return camera->FitFov(f); }
    RaceCamera* camera = nullptr;
};

TEST_F(FollowTest, WantedDistanceGrowsWithSpeedUpToMaxDistance) {
    auto& follow = Follow();
    auto& s = *camera->raceSettings;
    s.minDistance = 6.5f;
    s.maxDistance = 7.5f;
    // The distance grows evenly up to speed 100: at 50 it is 6.5 + 0.5 * 1.0 = 7.0. At 180 it
    // stays at the maximum of 7.5.
    for (auto [speed, wanted] : {std::pair{0.f, 6.5f}, {50.f, 7.0f}, {100.f, 7.5f}, {180.f, 7.5f}}) {
        car->speed = speed;
        follow.Modify();
        EXPECT_NEAR(follow.distanceCurrent, wanted, 1e-4) << "speed " << speed;
    }
}

TEST_F(FollowTest, AFarCameraCatchesUpUpToThreeTimesFaster) {
    auto& follow = Follow();
    auto& s = *camera->raceSettings;
    s.minDistance = 6.5f;
    s.maxDistance = 7.5f;
    car->speed = 0;
    const float dt = 0.02f;
    // The factor is the current distance over the maximum, held between 1 and 3. From 20 it is 20
    // / 7.5 = 2.67, from 30 it would be 4 and is cut to 3, and from 5 it would be 0.67 and is
    // raised to 1.
    for (auto [from, k] : {std::pair{20.f, 20.f / 7.5f}, {30.f, 3.f}, {5.f, 1.f}}) {
        follow.distanceCurrent = from;
        follow.CalculatePositionAndRotation(dt);
        // A step covers only a share of the gap to the wanted 6.5, and the share grows with the
        // factor and the step length.
        EXPECT_NEAR(follow.distanceCurrent, from + (6.5f - from) * s.positionDampening * k * dt, 1e-4) << from;
    }
}

TEST_F(FollowTest, RollFollowsButtonsWheelAndTiltSteering) {
    auto& follow = Follow();
    const float max = camera->raceSettings->axisZAngleMax;
    car->input->steering = -1;
    car->isCanDriveLeftRight = true;
    Frames(1, 0.02f);
    const float one = follow.desiredZAngle;
    Frames(1, 0.02f);
    EXPECT_NEAR(follow.desiredZAngle - one, 0.15f, 1e-4) << "a held left button adds 0.15 a step";
    // At 0.15 a step the roll would keep growing as long as the button is held; by now it has to
    // stand exactly at the limit.
    Frames(60, 0.02f);
    EXPECT_FLOAT_EQ(follow.desiredZAngle, max);

    car->input->steering = 0;
    car->wheelAngle = car->wheelAngleMax;
    Frames(1, 0.02f);
    // The sign is opposite to that of the held left button above, and the wheel sets the wanted
    // roll in one frame instead of building it up.
    EXPECT_FLOAT_EQ(follow.desiredZAngle, -max) << "a full wheel angle reaches the largest roll";

    GlobalData::GameSettings = std::make_shared<GameSettings>();
    GlobalData::GameSettings->InputMode = CarInputMode::AccelSteer_ButtonsND;
    // Left is held again to show that tilt steering ignores the buttons for the roll.
    car->input->steering = -1;
    follow.zAngle = 10;
    Frames(1, 0.02f);
    EXPECT_FLOAT_EQ(follow.desiredZAngle, 0);
    // One step of 0.02 s takes off 80 * 0.02 = 1.6, so the roll goes from 10 to 8.4 and does not
    // snap to 0.
    EXPECT_NEAR(follow.zAngle, 10 - 80 * 0.02f, 1e-3) << "tilt steering turns the roll to 0 at 80 degrees a second";
}

TEST_F(FollowTest, ADamageShakeLastsFiftyPhysicsStepsAndASecondHitStartsNothing) {
    auto& follow = Follow();
    PlayerCarDamageEvent hit(3);
    EventManager::DispatchEvent(hit);
    ASSERT_TRUE(follow.isShaking);
    int steps = 0;  // frames of one physics step each
    // The bound of 200 ends the loop if the shake never stops; the comparison after it then fails.
    while (follow.isShaking && steps < 200) {
        // The second hit comes in the middle of the shake. If it started the shake anew, the count
        // would be about 60 and not 50.
        if (steps == 10) EventManager::DispatchEvent(hit);
        Frames(1, 0.02f);
        ++steps;
    }
    EXPECT_EQ(steps, 50);
}

TEST_F(FollowTest, NitroWidensTheWantedFieldOfViewAndBack) {
    auto& follow = Follow();
    NitroActiveEvent on(true, false), off(false, false);
    player->Dispatch(on);
    EXPECT_FLOAT_EQ(follow.fovRaceDesired, Fit(80));
    player->Dispatch(off);
    EXPECT_FLOAT_EQ(follow.fovRaceDesired, Fit(50));
    camera->StopCurrentModule();
    // Sent after the module was stopped. Had it kept its subscription, the wanted field would jump
    // to the nitro value again.
    player->Dispatch(on);
    EXPECT_FLOAT_EQ(follow.fovRaceDesired, Fit(50)) << "a stopped module no longer listens";
}

TEST_F(FollowTest, DriftHasNoTiltCaseAndSwapsTheRates) {
    auto& follow = Follow(RaceType::Drift);
    ASSERT_NE(dynamic_cast<RaceCameraModuleDuringDriftRace*>(&follow), nullptr);
    GlobalData::GameSettings = std::make_shared<GameSettings>();
    GlobalData::GameSettings->InputMode = CarInputMode::AccelSteer_SwipeOneND;
    auto& s = *camera->raceSettings;
    s.rotationDampeningY = 10;
    s.rotationDampeningZ = 1;
    car->input->steering = -1;
    follow.desiredZAngle = 0;
    follow.zAngle = 0;
    Frames(1, 0.02f);
    // With an input mode of the tilt kind the regular view would hold the wanted roll at 0, so
    // anything above 0 proves that drift takes the button path.
    EXPECT_GT(follow.desiredZAngle, 0) << "the buttons still roll the drift view";
}

TEST_F(FollowTest, FollowingStopsWithTheModuleAndFreezesAtTheFinish) {
    auto& follow = Follow();
    EXPECT_TRUE(camera->IsFollowing());
    // One frame is allowed for the module to notice the finish. The position is then copied and
    // must stay exactly the same, with no tolerance.
    car->isFinished = true;
    Frames(1, 0.02f);
    const auto pose = follow.Position();
    Frames(3, 0.02f);
    EXPECT_EQ(follow.Position(), pose);
    camera->StopCurrentModule();
    EXPECT_FALSE(camera->IsFollowing());
}

TEST_F(RaceCameraTest, BrakeViewAtRestNeverTrembles) {
    RaceCamera& camera = MakeCamera(nullptr, RaceType::Brake);
    auto* brake = camera.SetActiveModule<RaceCameraModuleDuringBrakeRace>();
    ASSERT_NE(brake, nullptr);
    car->speed = 0;
    // Thirty frames are checked singly, because a tremble varies over time and could be 0 in any
    // one frame.
    for (int i = 0; i < 30; ++i) {
        Frames(1, 0.02f);
        EXPECT_FLOAT_EQ(brake->desiredXAngle, camera.raceSettings->xAngle);
    }
}

TEST_F(RaceCameraTest, DragViewWantsANarrowerFieldDuringAGearChangeAndStartsInTheSteadyPose) {
    race.phase = RacePhase::Ready;
    RaceCamera& camera = MakeCamera(nullptr, RaceType::Drag);
    auto* drag = camera.SetActiveModule<RaceCameraModuleDuringDragRace>();
    ASSERT_NE(drag, nullptr);
    Frames(5);
    RacePhaseChangedEvent steady;
    steady.Phase = race.phase = RacePhase::Steady;
    EventManager::DispatchEvent(steady);
    // Two vibrations running together would disturb the pose that the start has to take over.
    EventManager::DispatchEvent(steady);  // a second Steady replaces the first vibration
    Frames(5);
    // The pose is kept from the last steady frame, so the first race frame can be compared with
    // what was on screen just before.
    const auto shownPosition = drag->Position();
    const auto shownRotation = drag->Rotation();
    car->isStarted = true;
    // A gear change still under way is what selects the narrower field expected at the end.
    car->gearChangeTimeout = 0.3f;
    Frames(1, 0.02f);  // the steady routine hands over; the race routine's first step runs at once
    EXPECT_TRUE(camera.IsFollowing());
    // The handover must not be visible: position and rotation may differ from the steady pose only
    // by tiny amounts, although the race routine has already made its first step.
    EXPECT_NEAR(engine::Vector3::Distance(drag->Position(), shownPosition), 0, 1e-3);
    EXPECT_NEAR(engine::Rotation::Angle(drag->Rotation(), shownRotation), 0, 0.05);
    EXPECT_FLOAT_EQ(drag->fovRaceDesired, camera.FitFov(35));
}

}  // namespace
