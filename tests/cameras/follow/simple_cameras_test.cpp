/** @file simple_cameras_test.cpp The minimal follow camera, the adjustable follow camera and the fly camera. */
#include <gtest/gtest.h>

#include <memory>

#include "cameras/follow/first_person_camera.h"
#include "cameras/follow/free_race_camera.h"
#include "cameras/follow/smooth_camera_advanced.h"
#include "common/engine_fixture.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/rotation.h"
#include "engine/world_pose.h"

namespace {

using testing_support::k30;

// Exercises three small cameras in simple scenes: one that eases towards a target, one that
// follows at an adjustable height and distance, and one flown by mouse and keys. Positions are
// read in world space after a known number of frames, so step sizes can be worked out by hand.
// Simulated input stays set until it is changed, so a single axis value acts in each following
// frame. The fixture resets it after each test because it is shared.
class SimpleCamerasTest : public testing_support::EngineTest {
protected:
    void TearDown() override { engine::Input::Reset(); }
};

TEST_F(SimpleCamerasTest, TheMinimalFollowCameraMovesOnceAFrameAfterTheOtherUpdates) {
    auto& goal = engine().CreateObject("Goal");
    goal.transform().localPosition = {0, 0, 30};
    auto& object = engine().CreateObject("Camera");
    auto& camera = object.AddComponent<FreeRaceCamera>();
    camera.positionTarget = goal.GetHandle();
    camera.lookAtTarget = goal.GetHandle();
    Frames(1, k30);
    // One step of dt x smoothing = 0.2 of the way, whatever physics steps the frame held.
    EXPECT_NEAR(engine::WorldPose::Position(object).z, 6, 1e-4f);
    camera.advancedOptions.UseLateUpdate = false;
    Frames(3, k30);
    EXPECT_NEAR(engine::WorldPose::Position(object).z, 6, 1e-4f) << "no phase chosen, no move";
}

TEST_F(SimpleCamerasTest, TheAdjustableCameraStaysStillWhileItsTargetDoesNotMoveAndScrollsWithinLimits) {
    auto& car = engine().CreateObject("Car");
    auto& renderer = car.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::make_shared<engine::Mesh>();
    // Two corners are enough to give the mesh its bounds. Its top at 1.4 becomes the height the
    // camera looks at.
    renderer.mesh->vertices = {{-1, 0, -2}, {1, 1.4f, 2}};
    auto& object = engine().CreateObject("Main Camera");
    object.AddComponent<engine::Camera>();
    // None in the scene: the main camera's object gets one.
    SmoothCameraAdvanced* made = SmoothCameraAdvanced::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(&made->gameObject(), &object);
    // A second call must find the component just made and not add another.
    EXPECT_EQ(SmoothCameraAdvanced::Instance(), made);
    SmoothCameraAdvanced& camera = *made;
    camera.FocusOn(&car);
    EXPECT_FLOAT_EQ(camera.lookAtOffset.y, 1.4f);
    EXPECT_FLOAT_EQ(camera.height.Current(), 1.9f);
    EXPECT_FLOAT_EQ(camera.distance.Current(), 2.4f);
    // Without smoothing one frame reaches the final place: the car is at the origin, so height 1.9
    // and distance 2.4 put the camera at {0, 1.9, -2.4}.
    camera.translationType = SmoothCameraAdvanced::MovementType::Instant;
    Frames(1, k30);
    const engine::Vector3 placed = engine::WorldPose::Position(object);
    EXPECT_NEAR(engine::Vector3::Distance(placed, {0, 1.9f, -2.4f}), 0, 1e-4f);
    const engine::Quaternion turned = engine::WorldPose::Rotation(object);
    Frames(5, k30);
    // Exact equality on purpose: even a tiny drift in each frame would show as trembling around a
    // parked car.
    EXPECT_EQ(engine::WorldPose::Position(object), placed);
    EXPECT_EQ(engine::WorldPose::Rotation(object), turned) << "a still target leaves the camera still";

    camera.Reset();
    ASSERT_EQ(camera.controls.size(), 5u);
    engine::Input::SetAxis("Mouse ScrollWheel", -1);  // far out
    // The axis stays at -1, so each of the ten frames pushes further out until distance stops at
    // 10 and height at 5. The opposite scroll ends with both at 1.
    Frames(10, k30);
    EXPECT_FLOAT_EQ(camera.distance.Current(), 10);
    EXPECT_FLOAT_EQ(camera.height.Current(), 5);
    engine::Input::SetAxis("Mouse ScrollWheel", 1);
    Frames(10, k30);
    EXPECT_FLOAT_EQ(camera.distance.Current(), 1);
    EXPECT_FLOAT_EQ(camera.height.Current(), 1);
}

TEST_F(SimpleCamerasTest, TheBumperKeepsTheCameraInFrontOfAnObstacleButNotOfItsTarget) {
    auto& car = engine().CreateObject("Car");
    // The car's collider sits at the point the camera looks at, so a bumper that did not skip its
    // target would treat the car as an obstacle.
    car.AddComponent<engine::BoxCollider>();
    auto& wall = engine().CreateObject("Wall");
    wall.transform().localPosition = {0, 1, -2};
    // The wall is 0.2 thick around z = -2 and reaches from -1 to 3 in height, so it stands across
    // the line between car and camera.
    wall.AddComponent<engine::BoxCollider>().size = {4, 4, 0.2f};
    auto& object = engine().CreateObject("Camera");
    auto& camera = object.AddComponent<SmoothCameraAdvanced>();
    SmoothCameraAdvanced::Target(&car);
    EXPECT_EQ(SmoothCameraAdvanced::Target(), &car);
    camera.translationType = SmoothCameraAdvanced::MovementType::Instant;
    // Without the wall the camera would stand at z = -5, well behind it, so a position between -2
    // and 0 can only come from the bumper.
    camera.distance.SetCurrent(5);
    Frames(2, k30);
    const engine::Vector3 at = engine::WorldPose::Position(object);
    EXPECT_GT(at.z, -2) << "in front of the wall, on the car's side";
    EXPECT_LT(at.z, 0);
}

TEST_F(SimpleCamerasTest, TheFlyCameraAnswersTheMouseWhileHeldAndTheKeys) {
    auto& object = engine().CreateObject("Fly");
    auto& lens = object.AddComponent<engine::Camera>();
    lens.fieldOfView = 60;
    auto& fly = object.AddComponent<FirstPersonCamera>();
    Frames(1, k30);
    // Held at 2 through both checks, so the button is the one thing that differs: no turn without
    // it, 30 degrees in one frame with it.
    engine::Input::SetAxis("Mouse X", 2);
    Frames(1, k30);
    EXPECT_FLOAT_EQ(fly.yaw, 0) << "the mouse turns it only while the left button is held";
    engine::Input::SetMouseButton(0, true);
    Frames(1, k30);
    EXPECT_FLOAT_EQ(fly.yaw, 30);
    engine::Input::SetMouseButton(0, false);
    // Stops the turning before the key test, so the height is compared under a fixed view.
    engine::Input::SetAxis("Mouse X", 0);
    const engine::Vector3 start = engine::WorldPose::Position(object);
    engine::Input::SetKey(engine::KeyCode::E, true);
    Frames(3, k30);
    engine::Input::SetKey(engine::KeyCode::E, false);
    // The expected rise is 20 x 2/30, about 1.33, and the tolerance of 0.7 also admits the 2.0 of
    // three frames at full speed.
    EXPECT_NEAR(engine::WorldPose::Position(object).y - start.y, 20.0f * k30 * 2, 0.7f);
    EXPECT_GT(engine::WorldPose::Position(object).y, start.y);
    engine::Input::SetKey(engine::KeyCode::Q, true);
    // Many more frames than E was held, so the camera loses the height it gained and ends below
    // its start.
    Frames(20, k30);
    engine::Input::SetKey(engine::KeyCode::Q, false);
    EXPECT_LT(engine::WorldPose::Position(object).y, start.y);
    // A positive scroll widens the view from the 60 set at the top of the test.
    engine::Input::SetAxis("Mouse ScrollWheel", 1);
    Frames(1, k30);
    EXPECT_GT(lens.fieldOfView, 60);
}

}  // namespace
