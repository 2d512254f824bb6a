/** @file race_kind_cameras_test.cpp The donuts camera and the free-ride camera's target. */
#include <gtest/gtest.h>

#include "cameras/donuts_camera.h"
#include "cameras/free_race_camera_advanced.h"
#include "common/engine_fixture.h"
#include "engine/physics/rigidbody.h"
#include "engine/world_pose.h"

namespace {

// Checks how two cameras follow the car they are given. The donuts camera takes its offset from
// the car at Init and applies it, with the epicentre shift, on the next frame. The free-ride
// camera gets its car through a static call that reaches the instance in the scene.
class RaceKindCamerasTest : public testing_support::EngineTest {};

TEST_F(RaceKindCamerasTest, TheDonutsCameraKeepsItsStartOffsetPlusTheEpicentreShift) {
    auto& car = engine().CreateObject("Car");
    car.transform().localPosition = {10, 0, 0};
    auto& object = engine().CreateObject("DonutsCamera");
    object.transform().localPosition = {10, 5, -8};
    auto& camera = object.AddComponent<DonutsCamera>();
    // Init must run before the car moves, as it fixes the offset: (10, 5, -8) - (10, 0, 0) = (0,
    // 5, -8). With the car at x = 20 and a shift of 1 in z, that gives (20, 5, -7).
    camera.Init(car);
    car.transform().localPosition = {20, 0, 0};
    camera.epicenterMove = [] { return engine::Vector3{0, 0, 1}; };
    Frames(1);
    EXPECT_EQ(engine::WorldPose::Position(object), (engine::Vector3{20, 5, -7}));
    const engine::Vector3 ahead = engine::WorldPose::Rotation(object) * engine::Vector3{0, 0, 1};
    EXPECT_GT(engine::Vector3::Dot(ahead, (engine::Vector3{20, 0, 0} - engine::Vector3{20, 5, -7}).normalized()), 0.999f);
}

TEST_F(RaceKindCamerasTest, TargetingTheFreeRideCameraTurnsItBehindInTouchMode) {
    auto& camera = engine().CreateObject("FreeCamera").AddComponent<FreeRaceCameraAdvanced>();
    auto& car = engine().CreateObject("Car");
    auto& body = car.AddComponent<engine::Rigidbody>();
    FreeRaceCameraAdvanced::Target(&car);
    EXPECT_EQ(camera.target(), &car);
    EXPECT_EQ(camera.body(), &body);
    EXPECT_TRUE(camera.isManualTouch);
    EXPECT_FLOAT_EQ(camera.yaw, 180);
}

}  // namespace
