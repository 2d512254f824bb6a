/** @file donuts_camera_test.cpp The donuts camera's start pose, glide, roll, shake, ease-out and idle drift. */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cameras/follow/donuts_camera.h"
#include "cameras/orbit/camera_idle_animation_default.h"
#include "cameras/orbit/orbit_rig.h"
#include "car/drive/donuts_car_control.h"
#include "common/engine_fixture.h"
#include "engine/camera.h"
#include "engine/random.h"
#include "engine/rotation.h"
#include "engine/world_pose.h"
#include "race/kinds/donuts_minigame_controller.h"

namespace {

using testing_support::k30;

// Steps the donuts camera frame by frame through the race phases and reads its pose and the
// targets it picks for roll and shake. The fixture places game, car and camera under one root, and
// the camera follows the game's phase and the car's speed. Most tests first run Glide, because
// roll, shake and idle drift are examined from the playing pose it ends in. Random targets are
// checked by range, sign and rate of change, not by exact value.
class DonutsCameraTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // A fixed seed gives the random roll and shake targets the same sequence on each run.
        engine::Random::Seed(11);
        auto& root = engine().CreateObject("Donuts");
        // Away from the origin, so local and world positions differ: the glide's end at world
        // {100, 1.5, -11} is {0, 1.5, -11} under this root.
        root.transform().localPosition = {100, 0, 0};
        game = &root.AddComponent<DonutsMinigameController>();
        auto& car = engine().CreateObject("DonutsCar");
        car.SetParent(&root);
        control = &car.AddComponent<DonutsCarControl>();
        game->carControl = control;
        auto& object = engine().CreateObject("DonutsCamera");
        object.SetParent(&root);
        lens = &object.AddComponent<engine::Camera>();
        camera = &object.AddComponent<DonutsCamera>();
        camera->Init(car);
    }

    /// The camera's tilt on top of looking at the car.
    engine::Vector3 Tilt() const {
        const engine::Quaternion look = camera->LookAtCar();
        const engine::Quaternion shown = engine::WorldPose::Rotation(camera->gameObject());
        engine::Vector3 e = engine::Rotation::EulerAngles(engine::Rotation::Multiply(engine::Rotation::Inverse(look), shown));
        for (float* a : {&e.x, &e.y, &e.z})
            if (*a > 180) *a -= 360;
        return e;
    }
    /// Through the 2 s glide.
    void Glide() {
        game->SetPhase(RacePhase::StartAnimation);
        // Sixty steps of 1/30 s make the 2 s, and one more carries the camera past the end.
        Frames(61, k30);
    }

    DonutsMinigameController* game = nullptr;
    DonutsCarControl* control = nullptr;
    engine::Camera* lens = nullptr;
    DonutsCamera* camera = nullptr;
};

TEST_F(DonutsCameraTest, InitPutsTheStartPoseAndTheGlideEndsInThePlayingPoseAfterTwoSeconds) {
    EXPECT_EQ(camera->gameObject().transform().localPosition, camera->startSettings.offset);
    EXPECT_FLOAT_EQ(lens->fieldOfView, OrbitRig::FitFov(20));
    EXPECT_EQ(IDonutsCamera::Current(), camera);
    control->speed = 0;
    game->SetPhase(RacePhase::StartAnimation);
    // One second, half of the glide. The 31 frames further down bring the total to the same 61
    // that Glide uses.
    Frames(30, k30);
    const engine::Vector3 halfway = engine::WorldPose::Position(camera->gameObject());
    EXPECT_NEAR(halfway.z, -10, 0.1f);
    Frames(31, k30);
    EXPECT_NEAR(engine::Vector3::Distance(engine::WorldPose::Position(camera->gameObject()), {100, 1.5f, -11}), 0, 1e-3f);
    EXPECT_EQ(camera->lookAtOffset, camera->defaultSettings.lookAtOffset);
}

TEST_F(DonutsCameraTest, TheOnePointRollAlternatesSidesWithinTwoToFourDegrees) {
    control->speed = 5;
    Glide();
    // Starts with the target already chosen when the glide ended, so the first swing is not
    // missed.
    std::vector<float> swings{camera->rollEnd};
    // Waits at most 245 frames, a little over 8 s, and stops early at five swings, so a roll that
    // never changes sides fails the size check and does not hang the test.
    for (int i = 0; i < 4 * 60 + 5 && swings.size() < 5; ++i) {
        Frames(1, k30);
        if (camera->rollEnd != swings.back()) swings.push_back(camera->rollEnd);
    }
    ASSERT_GE(swings.size(), 4u);
    EXPECT_LT(swings[0], 0) << "the sign of 0 counts as positive";
    for (std::size_t i = 0; i < swings.size(); ++i) {
        EXPECT_GE(std::abs(swings[i]), 2);
        EXPECT_LE(std::abs(swings[i]), 4);
        if (i > 0) {
            // The product of two neighbours is negative exactly when their signs differ, as with
            // -3 and 2.5.
            EXPECT_LT(swings[i] * swings[i - 1], 0) << "swing " << i;
        }
    }
}

TEST_F(DonutsCameraTest, AShakeSwitchedOnPicksItsTargetThatFrameAndOffReturnsToNothing) {
    control->speed = 5;
    Glide();
    // Without a shake the target stays zero even on a moving car, so the values read later come
    // from VibroStart.
    Frames(3, k30);
    EXPECT_EQ(camera->shakeEnd, (engine::Vector3{}));
    camera->VibroStart();
    Frames(1, k30);
    // The absolute value is compared because the target may lie on either side.
    EXPECT_GE(std::abs(camera->shakeEnd.x), 0.05f);
    EXPECT_LE(std::abs(camera->shakeEnd.x), 0.1f);
    EXPECT_GE(std::abs(camera->shakeEnd.y), 0.05f);
    camera->VibroStop();
    Frames(1, k30);
    EXPECT_EQ(camera->shakeEnd, (engine::Vector3{}));
}

TEST_F(DonutsCameraTest, ACarStandingAtTheGlidesEndEasesOutThenDriftsAfterOneSecond) {
    control->speed = 0;
    Glide();
    EXPECT_TRUE(camera->animating);
    EXPECT_FALSE(camera->currentAnimation);
    // Together with the two frames below this brackets one second: 29 frames fall just short of
    // 30, and 31 are just past it.
    Frames(29, k30);
    EXPECT_FALSE(camera->currentAnimation) << "still easing out";
    Frames(2, k30);
    EXPECT_TRUE(camera->currentAnimation);
    EXPECT_FALSE(camera->animating);
}

TEST_F(DonutsCameraTest, TheTwoPointRollTurnsAtMostFiveDegreesASecond) {
    // Set before the glide, so the playing pose is entered with this roll already chosen.
    game->gameType = DonutsType::TwoPoints;
    control->speed = 5;
    Glide();
    float last = Tilt().z;
    bool moved = false;
    for (int i = 0; i < 90; ++i) {
        Frames(1, k30);
        const float now = Tilt().z;
        // Five degrees a second is about 0.167 degrees in a frame of 1/30 s. The extra 0.001
        // absorbs rounding in the angles taken from quaternions.
        EXPECT_LE(std::abs(now - last), 5 * k30 + 1e-3f) << "frame " << i;
        moved = moved || now != last;
        last = now;
    }
    // Without this check a camera that never rolled would pass the limit above.
    EXPECT_TRUE(moved);
    // Centre 10 with tolerance 10.01 accepts a roll target of up to about 20 degrees to either
    // side.
    EXPECT_NEAR(std::abs(camera->rollEnd), 10, 10.01f);
}

TEST_F(DonutsCameraTest, SteadyStartsTheIdleDriftAndInitRemovesIt) {
    game->SetPhase(RacePhase::Steady);
    Frames(1, k30);
    ASSERT_TRUE(camera->currentAnimation);
    // The handle must name the component on the camera's own object, since that is where its
    // removal is checked after Init.
    EXPECT_EQ(camera->gameObject().GetComponent<CameraIdleAnimationDefault>(), camera->currentAnimation.Get());
    game->SetPhase(RacePhase::Init);
    Frames(1, k30);
    EXPECT_EQ(camera->gameObject().GetComponent<CameraIdleAnimationDefault>(), nullptr);
}

TEST_F(DonutsCameraTest, DisabledItIsNoLongerTheCameraTheCarShakes) {
    camera->SetEnabled(false);
    // Disabling must clear the shared current camera, and enabling must claim it again, or a shake
    // could go to a camera that is switched off.
    EXPECT_EQ(IDonutsCamera::Current(), nullptr);
    camera->SetEnabled(true);
    EXPECT_EQ(IDonutsCamera::Current(), camera);
}

}  // namespace
