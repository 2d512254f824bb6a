/** @file mode_cameras_test.cpp The orbit behaviours, the free orbit, the wobble, the control binding and the mode cameras. */
#include <gtest/gtest.h>

#include <memory>

#include "cameras/orbit/camera_control.h"
#include "cameras/orbit/camera_default.h"
#include "cameras/orbit/camera_garage_behaviour.h"
#include "cameras/orbit/camera_series_behaviour.h"
#include "cameras/orbit/claim_camera.h"
#include "cameras/orbit/garage_camera_config_reader.h"
#include "cameras/orbit/series_mode_cameras.h"
#include "cameras/orbit/wobble_mode_cameras.h"
#include "common/engine_fixture.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/rotation.h"
#include "engine/world_pose.h"

namespace {

using testing_support::k60;
using engine::WorldPose::Position;
using engine::WorldPose::Rotation;

class ModeCamerasTest : public testing_support::EngineTest {
protected:
    // Keys, axes and touches are static state of the input and would carry over into the next
    // test.
    void TearDown() override { engine::Input::Reset(); }

    // One item named "default" that turns by itself at 20 degrees a second. Distance and offset
    // are left out and so keep their defaults of 7 and (1, 0.5), on which the distance checks
    // below rely.
    static std::shared_ptr<const GarageCameraConfigAsset> Spinning() {
        return std::make_shared<GarageCameraConfigAsset>(GarageCameraConfigReader::Read(
            R"({"items": [{"name": "default", "autorotate": true, "rotationAutoSpeed": 20,
                "angleXRestraint": {"Min": 0, "Max": 40, "Default": 10}}]})", "t").asset);
    }
};

// Choosing a setting and giving the point are separate steps. After the first the setting is
// current, but the camera stays put for 30 frames, until Initialize supplies the centre of the
// orbit.
TEST_F(ModeCamerasTest, TheGarageBehaviourDoesNothingBeforeItIsGivenAPoint) {
    auto& object = engine().CreateObject("Camera");
    object.AddComponent<engine::Camera>();
    auto& behaviour = object.AddComponent<CameraGarageBehaviour>();
    behaviour.rig.asset = Spinning();
    behaviour.RotateToTypeId("");  // empty counts as "default"
    EXPECT_EQ(behaviour.CurrentSettings()->name, "default");
    const engine::Vector3 placed = Position(object);
    Frames(30, k60);
    EXPECT_EQ(Position(object), placed);
    // The offset shifts the camera sideways and up from the orbit, so its distance from the point
    // is the root of 49 + 1 + 0.25, about 7.09, and not 7.
    behaviour.Initialize({10, 0, 0});
    Frames(30, k60);
    EXPECT_NE(Position(object), placed);
    // It orbits the world point at the setting's distance (7 by default), offset aside.
    EXPECT_NEAR((Position(object) - engine::Vector3{10, 0, 0}).Magnitude(), std::sqrt(49.0f + 1 + 0.25f), 0.3f);
}

TEST_F(ModeCamerasTest, StoppingTheClaimOrbitLeavesTheCameraWhereItWas) {
    auto& object = engine().CreateObject("ClaimCamera");
    object.AddComponent<engine::Camera>();
    auto& behaviour = object.AddComponent<CameraGarageBehaviour>();
    behaviour.rig.asset = Spinning();
    // Added after the behaviour it drives on the same object, and it switches that behaviour off
    // until a start.
    auto& claim = object.AddComponent<ClaimCamera>();
    EXPECT_FALSE(behaviour.enabled());  // off whenever the camera was just enabled
    claim.StartAnimationRotation();
    EXPECT_TRUE(behaviour.enabled());
    EXPECT_EQ(behaviour.CurrentSettings()->name, "default");
    Frames(60, k60);
    claim.StopAnimationRotation();
    const engine::Vector3 at = Position(object);
    const engine::Quaternion facing = Rotation(object);
    Frames(30, k60);
    // Exact equality: after the stop nothing may write the transform any more, not even to put the
    // camera back.
    EXPECT_EQ(Position(object), at);
    EXPECT_EQ(Rotation(object), facing);
}

TEST_F(ModeCamerasTest, ASeriesCameraOrbitsItsParentsOriginOnlyBetweenAStartAndAStop) {
    auto& parent = engine().CreateObject("Place");
    parent.transform().localPosition = {0, 0, 50};
    auto& object = engine().CreateObject("CrowdRacesCamera", &parent);
    object.AddComponent<engine::Camera>();
    auto& behaviour = object.AddComponent<CameraSeriesBehaviour>();
    behaviour.rig.asset = Spinning();
    auto& camera = object.AddComponent<CrowdRacesCamera>();
    EXPECT_FALSE(behaviour.enabled());
    // A missing name starts the orbit with the "default" setting. The call also enables the
    // behaviour, which was off until then.
    camera.RotateToTypeId(std::nullopt);
    Frames(30, k60);
    // Measured from the parent's origin at z = 50. The camera is a child of that object, so an
    // orbit round the world origin would fail here.
    EXPECT_NEAR((Position(object) - engine::Vector3{0, 0, 50}).Magnitude(), std::sqrt(49.0f + 1 + 0.25f), 0.3f);
    camera.StopAnimationRotation();
    EXPECT_FALSE(behaviour.enabled());
}

// Each activation starts a wobble round the rotation the object has at that time. The earlier one
// has to go, or two wobbles would turn the same object round different centres.
TEST_F(ModeCamerasTest, EnablingTheTestDriveCameraTwiceLeavesOneWobbleCentredOnTheSecond) {
    auto& object = engine().CreateObject("TestdriveCamera");
    auto& camera = object.AddComponent<TestdriveCamera>();
    Frames(1, k60);
    object.SetActive(false);
    // Turned while inactive, so the second centre of pitch 10 and yaw 40 can be told from the
    // first.
    engine::WorldPose::SetRotation(object, engine::Rotation::Euler(10, 40, 0));
    object.SetActive(true);
    Frames(1, k60);
    int wobbles = 0;
    // A destroyed component may still be in the list, so the count takes only those not marked as
    // destroyed.
    for (const auto& c : object.components())
        if (dynamic_cast<CameraIdleAnimationDefault*>(c.get()) && !c->IsDestroyed()) ++wobbles;
    EXPECT_EQ(wobbles, 1);
    ASSERT_TRUE(camera.currentAnimation);
    EXPECT_NEAR(camera.currentAnimation->initial.x, 10, 1e-3f);
    EXPECT_NEAR(camera.currentAnimation->initial.y, 40, 1e-3f);
    // Five seconds of wobble, which may stray one degree from the centre on each axis. The extra
    // 0.01 is for rounding.
    for (int i = 0; i < 300; ++i) {
        Frames(1, k60);
        const engine::Vector3 angles = engine::Rotation::EulerAngles(Rotation(object));
        ASSERT_NEAR(angles.y, 40, 1.01f);
        ASSERT_NEAR(angles.x, 10, 1.01f);
    }
}

// The step is fixed per frame and not scaled by the frame time, so the speed in degrees a second
// follows the frame rate.
TEST_F(ModeCamerasTest, TheFreeOrbitTurnsATenthOfADegreeAFrame) {
    auto& target = engine().CreateObject("Car");
    auto& object = engine().CreateObject("Camera");
    auto& camera = object.AddComponent<CameraDefault>();
    camera.target = target.GetHandle();
    for (float fps : {60.f, 30.f}) {
        // The orbit begins only after motionDelay seconds without motion. The two extra frames
        // make sure it is already turning when the first yaw is read.
        Frames(static_cast<int>(camera.motionDelay * fps) + 2, 1 / fps);
        const float before = camera.xDeg;
        Frames(static_cast<int>(fps), 1 / fps);
        EXPECT_NEAR(camera.xDeg - before, fps / 10, 1e-3f) << fps;  // 6 degrees a second at 60, 3 at 30
    }
    // Dragging left past 0 wraps to near 360.
    camera.xDeg = 1;
    // The yaw goes from 1 to -2.5, so ten units of drag count as 3.5 degrees, and adding a full
    // turn gives 357.5.
    camera.MoveCamera(-10, 0);
    EXPECT_NEAR(camera.xDeg, 357.5f, 1e-3f);
}

TEST_F(ModeCamerasTest, AControlReadsTheWheelInAFrameItMovedAndTheKeyOtherwise) {
    const CameraControl control(CameraControl::TargetEnum::Distance, engine::KeyCode::W,
                                CameraControl::MouseCodeEnum::ScrollWheel, 2);
    engine::Input::SetKey(engine::KeyCode::W, true);
    Frames(1, 0.5f);
    engine::Input::SetAxis("Mouse ScrollWheel", 0.1f);
    // The wheel has its own factor of -100: 0.5 * 0.1 * 2 * -100 = -10, so a forward turn lowers
    // the value while the held key raises it.
    EXPECT_FLOAT_EQ(control.Value(), 0.5f * 0.1f * 2 * -100);
    // An axis of exactly 0 means the wheel did not move in this frame. The key, still held, then
    // gives speed times frame time, 2 * 0.5 = 1.
    engine::Input::SetAxis("Mouse ScrollWheel", 0);
    EXPECT_FLOAT_EQ(control.Value(), 2 * 0.5f);
    engine::Input::SetKey(engine::KeyCode::W, false);
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(control.Value(), 0);
    // A control bound to the mouse alone has no key to fall back on and gives 0 while its axis
    // rests.
    EXPECT_FLOAT_EQ(CameraControl(CameraControl::TargetEnum::PanX, CameraControl::MouseCodeEnum::X, 1).Value(), 0);
}

}  // namespace
