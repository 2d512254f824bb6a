/** @file free_race_camera_advanced_test.cpp The free-ride camera's target, swing, wrap, touch, pinch and placement. */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "cameras/follow/free_race_camera_advanced.h"
#include "cameras/orbit/garage_camera_config_reader.h"
#include "cameras/orbit/orbit_rig.h"
#include "common/engine_fixture.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/rotation.h"
#include "engine/world_pose.h"

namespace {

using testing_support::k60;
// Checks how the free-ride camera picks its yaw, pitch and distance from settings, car motion and
// touch. The static Target call hands over the car and puts the camera in manual mode, so tests of
// the automatic swing clear isManualTouch themselves. Each frame moves the angles towards their
// desired values, which is why some tests read the desired value after one frame and others wait
// for the real one. The JSON below is a setting with zero offset, used where the camera must point
// exactly at the car.
constexpr const char* kFlat = R"({"items": [{"name": "FreeRaceCamera", "fov": 50, "offset": {"x": 0, "y": 0},
  "distanceRestraint": {"Default180": 6, "Default90": 8, "MinDelta": -2, "MaxDelta": 4},
  "angleXRestraint": {"Min": 5, "Max": 30, "Default": 12}}]})";

class FreeRaceCameraAdvancedTest : public testing_support::EngineTest {
protected:
    // Leaves the target unset, so tests that need the car call Target themselves and the others
    // run without one.
    void SetUp() override {
        auto& object = engine().CreateObject("Main Camera");
        lens = &object.AddComponent<engine::Camera>();
        camera = &object.AddComponent<FreeRaceCameraAdvanced>();
        car = &engine().CreateObject("Car");
        body = &car->AddComponent<engine::Rigidbody>();
    }
    // Input is shared by the whole program, so a touch left down would reach the next test.
    void TearDown() override { engine::Input::Reset(); }

    void UseFlatSettings() {
        camera->asset = std::make_shared<GarageCameraConfigAsset>(GarageCameraConfigReader::Read(kFlat, "t").asset);
        // The flat item has the same name as the built-in one. Clearing the current name makes the
        // request below a change, not a repeat of the setting in use.
        camera->currentSettings.name.clear();
        camera->SetCameraSettings("FreeRaceCamera");
    }
    void CarYaw(float yaw) { car->transform().localRotation = engine::Rotation::Euler(0, yaw, 0); }

    engine::Camera* lens = nullptr;
    FreeRaceCameraAdvanced* camera = nullptr;
    engine::GameObject* car = nullptr;
    engine::Rigidbody* body = nullptr;
};

TEST_F(FreeRaceCameraAdvancedTest, TheBuiltInSettingAndTheCullDistancesAreTakenAtCreation) {
    const GarageCameraConfigItem& s = camera->CurrentSettings();
    EXPECT_EQ(s.name, "FreeRaceCamera");
    EXPECT_FLOAT_EQ(s.distanceRestraint.Default180, 6);
    EXPECT_FLOAT_EQ(s.distanceRestraint.Default90, 8);
    EXPECT_FLOAT_EQ(s.angleXRestraint.Default, 12);
    EXPECT_FLOAT_EQ(lens->fieldOfView, OrbitRig::FitFov(50));
    // The nearest distance is the smaller default plus the lowest delta, 6 - 2 = 4, and the
    // farthest is the larger default plus the highest delta, 8 + 4 = 12.
    EXPECT_EQ(camera->GetExtremumDistance(), (engine::Vector2{4, 12}));
    for (int layer = 0; layer < 32; ++layer) {
        // Layers not named below must stay at 0, so a distance written to the wrong layer is
        // caught as well.
        float wanted = 0;
        if (layer == 12 || layer == 15) wanted = 200;
        if (layer == 20) wanted = 2000;
        if (layer == 21) wanted = 600;
        if (layer == 22) wanted = 400;
        if (layer == 23) wanted = 150;
        EXPECT_FLOAT_EQ(lens->layerCullDistances[layer], wanted) << "layer " << layer;
    }
}

TEST_F(FreeRaceCameraAdvancedTest, AMissingItemGivesTheDefaultItemUnderItsName) {
    // An asset without items, so the lookup must fail. The result is a default item that carries
    // the requested name, not the setting used before.
    camera->asset = std::make_shared<GarageCameraConfigAsset>();
    camera->SetCameraSettings("nothing");
    EXPECT_EQ(camera->CurrentSettings().name, "nothing");
    EXPECT_FLOAT_EQ(camera->CurrentSettings().fov, GarageCameraConfigItem{}.fov);
}

TEST_F(FreeRaceCameraAdvancedTest, WritingTargetGivesManualModeAtYaw180UntilAPedal) {
    FreeRaceCameraAdvanced::Target(car);
    EXPECT_EQ(FreeRaceCameraAdvanced::Target(), car);
    EXPECT_EQ(camera->body(), body);
    EXPECT_TRUE(camera->isManualTouch);
    EXPECT_FLOAT_EQ(camera->angleY, 180);
    EXPECT_FLOAT_EQ(camera->angleYDesired, 180);
    Frames(10, k60);
    EXPECT_FLOAT_EQ(camera->angleYDesired, 180) << "manual mode does not swing";
    // Input with no pedal pressed must leave manual mode on; the press in the next call ends it.
    camera->SetInput(0, false, false);
    EXPECT_TRUE(camera->isManualTouch);
    camera->SetInput(0, true, false);
    EXPECT_FALSE(camera->isManualTouch);
    Frames(1, k60);
    // The car's yaw is 0, so behind it means a desired yaw of 0 in place of 180, and one frame is
    // enough to choose it.
    EXPECT_FLOAT_EQ(camera->angleYDesired, 0) << "then it swings behind the car";
}

TEST_F(FreeRaceCameraAdvancedTest, AYawWrappingPast360TurnsTheShortWay) {
    FreeRaceCameraAdvanced::Target(car);
    camera->isManualTouch = false;
    CarYaw(359);
    // Ten seconds, long enough for the camera to settle at 359 before the car turns on through
    // north.
    Frames(600, k60);
    ASSERT_NEAR(camera->angleY, 359, 0.5f);
    CarYaw(1);
    // The settled angle written one turn lower, 359 as -1, which makes the short way to 1 an
    // increase. If the camera did not shift its own angle by 360 as well, the difference below
    // would be near 360.
    const float before = camera->angleY - 360;
    Frames(1, k60);
    EXPECT_GT(camera->angleY, before);
    // The bound is 0.07 degrees, so the first frame must be a small step and not a jump.
    EXPECT_LT(camera->angleY - before, 2.1f * k60 * 2);
    Frames(600, k60);
    EXPECT_NEAR(camera->angleY, 1, 0.5f) << "two degrees on, not 358 back";
}

TEST_F(FreeRaceCameraAdvancedTest, ReversingSwingsItToTheFrontAndAStandstillKeepsItBehind) {
    FreeRaceCameraAdvanced::Target(car);
    // In manual mode the desired yaw would stay at 180 whatever the velocity.
    camera->isManualTouch = false;
    struct Case {
        engine::Vector3 velocity;
        float yaw;
    };
    // The car faces along z, so z is its forward speed. Reversing at 2 brings the camera to the
    // front, while 0.5 is too slow to count. The reverse case comes first, so the next one also
    // proves the return to 0.
    for (const Case& c : {Case{{0, 0, -2}, 180}, Case{{0, 0, -0.5f}, 0}, Case{{0, 0, 5}, 0}, Case{{}, 0}}) {
        body->velocity = c.velocity;
        Frames(1, k60);
        EXPECT_FLOAT_EQ(camera->angleYDesired, c.yaw) << "velocity z " << c.velocity.z;
    }
}

TEST_F(FreeRaceCameraAdvancedTest, PinchZoomStaysWithinItsDeltas) {
    Frames(1, k60);
    // A negative pinch moves the camera away and a positive one brings it closer. The huge amounts
    // overshoot, leaving the largest and the smallest delta, 4 and -2.
    camera->PinchZoom(-1e6f);
    EXPECT_FLOAT_EQ(camera->distanceDelta, 4);
    camera->PinchZoom(1e6f);
    EXPECT_FLOAT_EQ(camera->distanceDelta, -2);
}

TEST_F(FreeRaceCameraAdvancedTest, AMostlySidewaysSwipeTurnsTheYawOnly) {
    FreeRaceCameraAdvanced::Target(car);
    // The first frame only records where the finger is, so the next position has something to be
    // measured from.
    engine::Input::SetTouch(0, 500, 500);
    Frames(1, k60);
    const float yaw = camera->angleYDesired, pitch = camera->angleXDesired;
    // 10 across and 4 down: the sideways part is larger, so it turns the yaw by 5 degrees and the
    // vertical part is dropped.
    engine::Input::SetTouch(0, 510, 496);
    Frames(1, k60);
    EXPECT_FLOAT_EQ(camera->angleYDesired, yaw + 5);
    EXPECT_FLOAT_EQ(camera->angleXDesired, pitch);
    EXPECT_TRUE(camera->isManualTouch);
}

TEST_F(FreeRaceCameraAdvancedTest, BesideTheCarItStandsDefault90AwayLookingAtTheCar) {
    UseFlatSettings();
    FreeRaceCameraAdvanced::Target(car);
    car->transform().localPosition = {3, 0, 7};
    // Written after Target, which sets the yaw to 180. The current, desired and previous values
    // are set together so no swing is left over, and manual mode keeps the camera at 90.
    camera->angleY = camera->angleYDesired = camera->prevAngleYDesired = 90;
    EXPECT_FLOAT_EQ(camera->DistanceDesired(0), 8);
    // Puts the actual distance at the desired one, so no approach is under way when the position
    // is measured.
    camera->distanceManual = 8;
    Frames(1, k60);
    body->velocity = {0, 0, 10};  // a look-ahead that b = 0.5 cancels
    Frames(1, k60);
    const engine::Vector3 at = engine::WorldPose::Position(*car);
    const engine::Vector3 from = engine::WorldPose::Position(camera->gameObject());
    const engine::Vector3 ahead = engine::WorldPose::Rotation(camera->gameObject()) * engine::Vector3{0, 0, 1};
    EXPECT_NEAR(engine::Vector3::Distance(at, from), 8, 0.01f);
    // A dot product above 0.99999 allows the view to miss the car by about a quarter of a degree.
    EXPECT_GT(engine::Vector3::Dot(ahead, (at - from).normalized()), 0.99999f);
}

}  // namespace
