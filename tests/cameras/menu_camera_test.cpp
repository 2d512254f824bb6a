/** @file menu_camera_test.cpp The menu camera: its orbit of the target, auto-rotation, the idle sequence and its hand-overs. */
#include <gtest/gtest.h>

#include <vector>

#include "cameras/menu_camera.h"
#include "cameras/paths/main_menu_camera_path_event.h"
#include "common/engine_fixture.h"
#include "core/event_manager.h"
#include "engine/input.h"
#include "engine/ui/graphic.h"
#include "engine/world_pose.h"

namespace {

// Puts the camera and a car ten units along x into the engine, and notes the phase of each path
// event in order, so a test reads the hand-overs from phases. No target is set here, because one
// test needs the camera without it.
class Menu : public testing_support::EngineTest {
protected:
    // Twenty frames a second: 61 frames make 3.05 s.
    static constexpr float kFrame = 0.05f;
    Menu() {
        EventManager::AddEventListener(MainMenuCameraPathEvent::ID, Events::EventHandler::Bind(this, &Menu::OnPath));
        auto& object = engine().CreateObject("MenuCamera");
        object.AddComponent<engine::Camera>();
        camera = &object.AddComponent<MenuCamera>();
        car = &engine().CreateObject("Car");
        engine::WorldPose::SetPosition(*car, {10, 0, 0});
    }
    // The event manager and the input are reached through static calls and outlast the fixture. A
    // handler left bound to this object would be called after its death, and a touch left set
    // would reach the next test.
    ~Menu() override {
        EventManager::RemoveEventListener(MainMenuCameraPathEvent::ID, Events::EventHandler::Bind(this, &Menu::OnPath));
        engine::Input::SetTouches({});
    }
    void OnPath(Events::Event& e) {
        if (auto* path = dynamic_cast<MainMenuCameraPathEvent*>(&e)) phases.push_back(path->Phase);
    }
    // Holds a still finger for the given frames. No frame runs after the release, so the camera
    // sees the lifted finger only in the caller's next Frames call.
    void Touch(int frames) {
        engine::Input::SetTouch(0, 100, 100);
        Frames(frames, kFrame);
        engine::Input::RemoveTouch(0);
    }
    engine::Vector3 Where() { return engine::WorldPose::Position(camera->gameObject()); }

    MenuCamera* camera = nullptr;
    engine::GameObject* car = nullptr;
    std::vector<CameraPathPhase> phases;
};

TEST_F(Menu, TheBuiltInSettingOrbitsTheTargetAtItsDistance) {
    const GarageCameraConfigItem& s = camera->CurrentSettings();
    EXPECT_TRUE(s.autorotate);
    EXPECT_FLOAT_EQ(s.rotationAutoSpeed, 10);
    EXPECT_FLOAT_EQ(s.angleXRestraint.Default, 15);
    camera->SetTarget(car);
    // No frame has run yet: SetTarget itself places the camera.
    EXPECT_NEAR(engine::Vector3::Distance(Where(), {10, 0, 0}), 7, 1e-3f);
    EXPECT_FLOAT_EQ(camera->angleX, 15);
}

TEST_F(Menu, WithoutATargetNothingMovesAndNoSequenceStarts) {
    engine::WorldPose::SetPosition(camera->gameObject(), {1, 2, 3});
    Frames(100, kFrame);
    EXPECT_EQ(Where(), (engine::Vector3{1, 2, 3}));
    EXPECT_FALSE(camera->isSequence);
    EXPECT_TRUE(phases.empty());
}

TEST_F(Menu, IdleHandsOverAtOnceWithoutASplashAndATouchTakesItBack) {
    camera->SetTarget(car);
    Frames(55, kFrame);  // 2.75 s
    EXPECT_FALSE(camera->isSequence);
    // Frame 61 brings the wait to 3.05 s, so the hand-over falls between 2.75 s and there.
    Frames(6, kFrame);
    EXPECT_TRUE(camera->isSequence);
    EXPECT_FALSE(camera->isBusy);
    ASSERT_EQ(phases, std::vector<CameraPathPhase>{CameraPathPhase::Resume});
    const engine::Vector3 held = Where();
    Frames(10, kFrame);
    EXPECT_EQ(Where(), held) << "the path places the camera during the sequence";
    camera->angleY = camera->angleYDesired = 300;
    Touch(1);
    Frames(1, kFrame);
    EXPECT_FALSE(camera->isSequence);
    EXPECT_EQ(phases.back(), CameraPathPhase::Pause);
}

TEST_F(Menu, ForbiddenSequencesNeverStart) {
    camera->SetTarget(car);
    camera->AllowSequenceSwitch(false);
    // Ten seconds, more than three times the wait after which the sequence would otherwise start.
    Frames(200, kFrame);
    EXPECT_FALSE(camera->isSequence);
    EXPECT_TRUE(phases.empty());
}

TEST_F(Menu, ATouchDuringTheFadeInDoesNotCutItShort) {
    auto& splash = engine().CreateObject("Splash");
    // A fully transparent image makes the hand-over fade in first, which gives a span with isBusy
    // set and isSequence still false.
    splash.AddComponent<engine::ui::Image>().color.a = 0;
    camera->splash = splash.GetHandle();
    camera->SetTarget(car);
    // The same 61 frames that start the sequence at once when there is no splash.
    Frames(61, kFrame);
    ASSERT_TRUE(camera->isBusy) << "fading in";
    ASSERT_FALSE(camera->isSequence);
    Touch(1);
    Frames(6, kFrame);
    EXPECT_TRUE(camera->isSequence) << "the fade ran on, and the sequence began";
    EXPECT_FALSE(camera->isBusy);
    Frames(6, kFrame);
    EXPECT_TRUE(camera->isSequence) << "only a touch after the fade ends it";
    EXPECT_FALSE(splash.activeSelf()) << "faded out and hidden";
}

TEST_F(Menu, SetTargetDuringASequenceEndsItAtTheDefaultYaw) {
    camera->SetTarget(car);
    Frames(65, kFrame);
    ASSERT_TRUE(camera->isSequence);
    // Moves the yaw away from the default, so that the last check can tell a reset from a yaw that
    // never changed.
    camera->angleY = camera->angleYDesired = 300;
    auto& other = engine().CreateObject("Other");
    camera->SetTarget(&other);
    Frames(1, kFrame);
    EXPECT_FALSE(camera->isSequence);
    EXPECT_EQ(phases.back(), CameraPathPhase::Pause);
    // One frame of auto-rotation at 10 degrees a second adds at most 0.5, which the tolerance of 1
    // covers.
    EXPECT_NEAR(camera->angleYDesired, camera->CurrentSettings().angleYRestraint.Default, 1);
}

TEST_F(Menu, AutoRotationTurnsUpwardsStopsOnATouchAndSpeedsUpAgainAfterHalfASecond) {
    camera->SetTarget(car);
    // The 100 frames below last 5 s, long enough for a sequence to take the camera over and spoil
    // the yaw readings.
    camera->AllowSequenceSwitch(false);
    Frames(100, kFrame);
    EXPECT_FLOAT_EQ(camera->autoRotationSpeed, 10) << "5 degrees per second squared for 2 s";
    const float yaw = camera->angleYDesired;
    Frames(10, kFrame);
    EXPECT_GT(camera->angleYDesired, yaw);
    Touch(2);
    EXPECT_EQ(camera->autoRotationSpeed, 0);
    Frames(9, kFrame);  // 0.45 s after the touch
    EXPECT_EQ(camera->autoRotationSpeed, 0);
    Frames(3, kFrame);
    EXPECT_GT(camera->autoRotationSpeed, 0);
    // Twelve frames make 0.6 s. With the half second of rest taken off, at most three frames speed
    // up, each by 0.05 * 5 = 0.25, so the speed is 0.75 or less.
    EXPECT_LE(camera->autoRotationSpeed, 3 * kFrame * 5 + 1e-4f);
}

}  // namespace
