/** @file tutorial_camera_test.cpp The tutorial race's camera steps reaching the race camera. */
#include <gtest/gtest.h>

#include <cmath>

#include "car/track/trajectory.h"
#include "engine/rotation.h"
#include "engine/rotation_interpolation.h"
#include "race/screens/camera/race_camera_fixture.h"
#include "race/screens/camera/race_camera_follow_module.h"
#include "race/screens/camera/race_camera_module_finish1.h"
#include "race/screens/camera/race_camera_module_tutorial.h"
#include "tutorial/tutorial_utils.h"

namespace {

using race_camera_testing::RaceCameraTest;

// Works out the expected place independently of the module: the lane point at the time, shifted
// sideways by the car's offset, plus o turned into the lane's heading. The heading is that of the
// segment leading to the point, so index 5 uses direction 4; index 0 has none before it and uses
// direction 0.
engine::Vector3 Ahead(const Trajectories::Trajectory& lane, float time, float offset, const engine::Vector3& o) {
    const int i = lane.GetIndexAtTime(time);
    const engine::Vector3 base = lane.GetPointWithOffsetByIndex(i, offset);
    const engine::Vector3 d = lane.GetDirectionByIndex(std::max(i - 1, 0));
    return base + engine::Quaternion::LookRotation(d) * o;
}

TEST_F(RaceCameraTest, RoadTriggersPlaceTheTutorialCameraAheadOfTheCarClampedToTheLaneEnd) {
    RaceCamera& camera = MakeCamera();
    const auto& lane = *car->trajectory;
    struct Case {
        int id;
        float distance;
        engine::Vector3 offset;
    };
    for (const Case& c : {Case{1, 80, {6, 2, 0}}, Case{4, 50, {-4, 1.75f, 0}}, Case{11, 40, {-4, 1.75f, 0}},
                          Case{33, 50, {-4, 2, 0}}}) {
        SCOPED_TRACE(c.id);
        // Running a step can change the global time scale and fixed step. Both are put back at
        // once, so the following cases run at the same speed.
        const float scale = engine::Time::TimeScale(), step = engine::Time::FixedDeltaTime();
        TutorialUtils::Execute(c.id);
        engine::Time::SetTimeScale(scale);
        engine::Time::SetFixedDeltaTime(step);
        auto* tutorial = camera.GetModule<RaceCameraModuleTutorial>();
        ASSERT_EQ(camera.CurrentModule(), tutorial);
        // Metres become a fraction of the lane: on 1000 m, step 1 with its 80 m moves the time
        // from 0.1 to 0.18.
        const float s = car->trajectoryTime + c.distance / lane.Distance;
        EXPECT_NEAR(engine::Vector3::Distance(tutorial->Position(), Ahead(lane, s, car->currentTrajectoryOffset, c.offset)), 0, 1e-3);
        EXPECT_FLOAT_EQ(tutorial->Fov(), 30);
    }

    // Starting from 0.999, the 80 m lead past the end, so the expected place is the one at time 1.
    car->ResetPositionAndRotation(0.999f);
    TutorialUtils::Execute(1);
    EXPECT_NEAR(engine::Vector3::Distance(camera.CurrentModule()->Position(), Ahead(lane, 1, car->currentTrajectoryOffset, {6, 2, 0})),
                0, 1e-3);
}

TEST_F(RaceCameraTest, AtTheFirstPointTheTutorialCameraTakesTheFirstSegmentsHeading) {
    RaceCamera& camera = MakeCamera();
    const auto& lane = *car->trajectory;
    car->ResetPositionAndRotation(0);
    ASSERT_EQ(lane.GetIndexAtTime(car->trajectoryTime), 0);
    auto* tutorial = camera.SetActiveModule<RaceCameraModuleTutorial>();
    // Zero metres ahead and one metre forward: the camera's distance from the first lane point is
    // then exactly the heading, which is compared with the direction from point 0 to point 1. A
    // segment index of -1 would be out of range.
    tutorial->Modify(0, {0, 0, 1});
    const engine::Vector3 first = lane.GetPointWithOffsetByIndex(0, car->currentTrajectoryOffset);
    const engine::Vector3 heading = (lane.GetPointByIndex(1) - lane.GetPointByIndex(0)).normalized();
    EXPECT_NEAR(engine::Vector3::Distance(tutorial->Position(), first + heading), 0, 1e-3);
}

TEST_F(RaceCameraTest, TheTutorialCameraKeepsItsPlaceAndTurnsAfterTheCarWithAnEightDegreeRoll) {
    RaceCamera& camera = MakeCamera();
    TutorialUtils::Execute(11);
    auto* tutorial = camera.GetModule<RaceCameraModuleTutorial>();
    const engine::Vector3 placed = tutorial->Position();
    // The car moves on first and a frame then updates the view, so the place can be seen to stay
    // while the rotation follows.
    Drive(1);
    Frames(1);
    EXPECT_EQ(tutorial->Position(), placed);
    const engine::Vector3 look = CameraTarget::ObjectPoint(*car, camera.assetDirty->finishCutscene.lookAtOffset);
    const engine::Vector3 forward = tutorial->Rotation() * engine::Vector3{0, 0, 1};
    EXPECT_NEAR(engine::Vector3::Distance(forward, (look - placed).normalized()), 0, 1e-3);
    // Roll turns the view around its own forward axis and leaves the forward vector alone. That is
    // checked first, so the angle left against the level rotation is the roll by itself.
    const engine::Quaternion level = engine::Rotation::LookRotation(look - placed);
    EXPECT_NEAR(engine::Rotation::Angle(tutorial->Rotation(), level), 8, 0.05);
}

TEST_F(RaceCameraTest, TutorialStepsEditTheRaceSettingsAndOnlyZeroAndFiftyFiveSwitchToTheFollowModule) {
    RaceCamera& camera = MakeCamera();
    auto* follow = camera.GetModule<RaceCameraModuleDuringRace>();
    const RaceCameraRaceSettings authored = camera.RaceSettings();
    // Another module is made current first; with the follow module already active, a switch by a
    // step would not be visible.
    camera.SetActiveModule<RaceCameraModuleFinish1>();

    TutorialUtils::Execute(22);
    // A reference, so the checks after steps 0 and 55 read the values as those steps leave them.
    // After Reset the settings are fetched anew.
    const RaceCameraRaceSettings& s = camera.RaceSettings();
    EXPECT_EQ(camera.CurrentModule(), camera.GetModule<RaceCameraModuleFinish1>()) << "22 does not switch";
    EXPECT_EQ(s.targetOffset, (engine::Vector3{2, 0.7f, 0}));
    EXPECT_FLOAT_EQ(s.xAngle, 0);
    EXPECT_FLOAT_EQ(s.minDistance, 4);

    TutorialUtils::Execute(0);
    EXPECT_EQ(camera.CurrentModule(), follow);
    EXPECT_FLOAT_EQ(s.yAngle, 180);
    EXPECT_FLOAT_EQ(s.xAngle, 1);
    EXPECT_EQ(s.targetOffset, (engine::Vector3{0, 0.3f, 0}));
    EXPECT_FLOAT_EQ(dynamic_cast<RaceCameraFollowModule*>(follow)->xAngle, 1) << "the follow module takes them at once";

    // Leaves the follow module again, so that step 55 has to switch back to it by itself.
    camera.SetActiveModule<RaceCameraModuleTutorial>();
    TutorialUtils::Execute(55);
    EXPECT_EQ(camera.CurrentModule(), follow);
    EXPECT_FLOAT_EQ(s.xAngle, 7);
    EXPECT_FLOAT_EQ(s.minDistance, 5.5f);
    EXPECT_FLOAT_EQ(s.maxDistance, 6.5f);
    EXPECT_FLOAT_EQ(s.rotationDampeningX, 5);
    EXPECT_FLOAT_EQ(s.rotationDampeningZ, 4);

    camera.Reset();
    EXPECT_EQ(camera.RaceSettings(), authored) << "a restart takes the authored settings again";
}

}  // namespace
