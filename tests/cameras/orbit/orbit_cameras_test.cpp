/** @file orbit_cameras_test.cpp Switches, drags and pinches, auto-rotation and the idle drift of the menu's orbit cameras. */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "cameras/orbit/garage_camera_config_reader.h"
#include "cameras/orbit/garage_edit_camera.h"
#include "cameras/orbit/garage_view_camera.h"
#include "cameras/orbit/showcase_camera.h"
#include "common/console_capture.h"
#include "common/engine_fixture.h"
#include "core/utils/math_utils.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/ui/ui_builder.h"
#include "ui/ui_controller.h"

namespace {

using testing_support::k60;

// "a" and "b" differ in every framing value; "arc" is a limited yaw arc of 60..120.
constexpr const char* kSettings = R"({"items": [
  {"name": "a", "fov": 40, "nearClippingPlane": 3, "farClippingPlane": 1500,
   "distanceRestraint": {"Default90": 7, "Default180": 7, "MinDelta": -20, "MaxDelta": 5},
   "angleXRestraint": {"Min": -30, "Max": 60, "Default": 10}, "angleYRestraint": {"Min": 360, "Max": 360, "Default": 30}},
  {"name": "b", "fov": 30, "nearClippingPlane": 1, "farClippingPlane": 500, "lookAtOffset": 0.5,
   "distanceRestraint": {"Default90": 5, "Default180": 5, "MinDelta": -1, "MaxDelta": 1},
   "angleXRestraint": {"Min": -30, "Max": 60, "Default": 20}, "angleYRestraint": {"Min": 360, "Max": 360, "Default": 200}},
  {"name": "arc", "angleXRestraint": {"Min": -30, "Max": 60, "Default": 10},
   "angleYRestraint": {"Min": 30, "Max": 30, "Default": 90}},
  {"name": "wrapped", "angleXRestraint": {"Min": -30, "Max": 60, "Default": 10},
   "angleYRestraint": {"Min": 360, "Max": 360, "Default": 370}},
  {"name": "spin", "autorotate": true, "rotationAutoSpeed": 30,
   "angleXRestraint": {"Min": -30, "Max": 60, "Default": 10}}
]})";

// Makes cameras that all read kSettings, each on its own object with its own lens. The cases drive
// them through RotateToTypeId and the simulated touches, then read the public rig, where the
// Desired values are the goals and the plain ones are what is shown now.
class OrbitCamerasTest : public testing_support::EngineTest {
protected:
    // Touches and the multi-touch switch are static and would leak into the next test.
    void TearDown() override { engine::Input::Reset(); }

    // The lens is added before the orbit camera that shares its object. The asset comes last, so
    // it is not there yet while the camera is being added, and a test must call RotateToTypeId to
    // show a setting.
    template <typename T>
    T& Make() {
        auto& object = engine().CreateObject("Camera");
        lens = &object.AddComponent<engine::Camera>();
        T& camera = object.AddComponent<T>();
        camera.rig.asset = std::make_shared<GarageCameraConfigAsset>(GarageCameraConfigReader::Read(kSettings, "t").asset);
        return camera;
    }

    // Owned by its game object. Each Make overwrites it, so after two calls it is the lens of the
    // second camera.
    engine::Camera* lens = nullptr;
};

TEST_F(OrbitCamerasTest, ANameTheAssetLacksShowsTheDefaultItem) {
    auto& camera = Make<GarageViewCamera>();
    camera.rig.asset = std::make_shared<GarageCameraConfigAsset>();
    camera.RotateToTypeId("upgradefalse", false, true);
    EXPECT_EQ(camera.CurrentSettings()->name, "upgradefalse");
    // The setting's angle does not reach the lens as written. FitFov adapts it first, so the
    // expected value has to pass through the same function.
    EXPECT_FLOAT_EQ(lens->fieldOfView, OrbitRig::FitFov(40));
    EXPECT_FLOAT_EQ(lens->nearClipPlane, 3);
    EXPECT_FLOAT_EQ(lens->farClipPlane, 1500);
    EXPECT_EQ(camera.rig.offset, (engine::Vector3{1, 0.5f, 0}));
    // The default item has 7 for both distances, so the yaw must make no difference.
    for (float yaw : {0.f, 45.f, 90.f, 185.f, 300.f}) {
        camera.rig.angleY = yaw;
        EXPECT_FLOAT_EQ(camera.CalculateDistanceDesired(0), 7) << yaw;
    }
    Frames(1, k60);
    EXPECT_FLOAT_EQ(camera.rig.angleXDesired, 10);  // the default pitch 25 lies above Max 10
    EXPECT_FALSE(camera.CurrentSettings()->autorotate);
}

// Shows that a missing asset is not fatal: two switches and 40 frames run on the defaults, and the
// warning is given once and not for each switch or frame.
TEST_F(OrbitCamerasTest, ACameraWithoutAnAssetShowsTheDefaultsWithOneWarning) {
    testing_support::ConsoleCapture console;
    auto& camera = Make<GarageViewCamera>();
    camera.rig.asset = nullptr;
    camera.RotateToTypeId("view", false, true);
    camera.RotateToTypeId("upgradefalse", false, false);
    Frames(40, k60);
    EXPECT_EQ(camera.CurrentSettings()->name, "upgradefalse");
    EXPECT_FLOAT_EQ(lens->farClipPlane, 1500);
    const std::string log = console.AllText();
    const std::string warning = "[GarageViewCamera] no settings asset";
    ASSERT_NE(log.find(warning), std::string::npos) << log;
    // Searches again from one character past the first hit, so finding nothing proves there is no
    // second warning.
    EXPECT_EQ(log.find(warning, log.find(warning) + 1), std::string::npos) << log;
}

TEST_F(OrbitCamerasTest, TheCamerasThatLowerCaseFindViewForView) {
    auto& camera = Make<GarageViewCamera>();
    camera.RotateToTypeId("A", false, true);
    EXPECT_EQ(camera.CurrentSettings()->name, "a");
    EXPECT_FLOAT_EQ(camera.rig.angleY, 30);
    // A null name counts as "default", for the style editor camera too.
    auto& edit = Make<GarageEditCamera>();
    // The settings hold no item called "default", so this also passes through the fallback that
    // returns a default item under the name asked for.
    edit.RotateToTypeId(std::nullopt, false, true);
    EXPECT_EQ(edit.CurrentSettings()->name, "default");
}

// With the yaw kept and the setting already active there is nothing to animate. The call only sets
// a new goal for the target and clears the hold, so no switch starts and isBusy stays false.
TEST_F(OrbitCamerasTest, KeepingTheYawOnTheActiveSettingChangesOnlyTheTargetAndTheHold) {
    auto& camera = Make<GarageViewCamera>();
    camera.RotateToTypeId("a", false, true);
    Frames(3, k60);
    // A hold of two seconds is set by hand, so that its reset to 0 can be seen.
    camera.rig.holdAutorotateTimer = 2;
    // A copy by value. A reference would follow the live rig and make the comparisons below
    // meaningless.
    const OrbitRig before = camera.rig;
    camera.RotateToTypeId({1, 2, 3}, "a", true, false);
    EXPECT_EQ(camera.rig.targetDesired, (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(camera.rig.holdAutorotateTimer, 0);
    // No frame has run since the call, so the shown target has not yet begun to follow
    // targetDesired.
    EXPECT_EQ(camera.rig.target, before.target);
    EXPECT_EQ(camera.rig.angleYDesired, before.angleYDesired);
    EXPECT_EQ(camera.rig.angleXDesired, before.angleXDesired);
    EXPECT_EQ(camera.rig.fovDesired, before.fovDesired);
    EXPECT_FALSE(camera.rig.isBusy);
}

TEST_F(OrbitCamerasTest, KeepingTheYawOnAnotherSettingMovesEverythingElse) {
    auto& camera = Make<GarageViewCamera>();
    camera.RotateToTypeId("a", false, true);
    camera.RotateToTypeId("b", true, true);
    // Setting b asks for a yaw of 200, but the second argument keeps the 30 of setting a. The
    // third makes everything else jump at once, so no frame is needed before the checks.
    EXPECT_FLOAT_EQ(camera.rig.angleY, 30);
    EXPECT_FLOAT_EQ(camera.rig.angleX, 20);
    EXPECT_FLOAT_EQ(camera.rig.distance, 5);
    EXPECT_FLOAT_EQ(camera.rig.offsetTarget, 0.5f);
    EXPECT_FLOAT_EQ(lens->fieldOfView, OrbitRig::FitFov(30));
    EXPECT_FLOAT_EQ(lens->nearClipPlane, 1);
    EXPECT_FLOAT_EQ(lens->farClipPlane, 500);
}

TEST_F(OrbitCamerasTest, AnAnimatedSwitchIsCosEasedOverItsTime) {
    auto& camera = Make<GarageViewCamera>();
    camera.RotateToTypeId("a", false, true);
    camera.RotateToTypeId("b", false, false);
    EXPECT_TRUE(camera.rig.isBusy);
    EXPECT_FLOAT_EQ(camera.rig.angleY, 30);  // e = 0 in the first frame
    Frames(18, k60);                        // 0.3 s: half way, e = 0.5
    // Half of the 0.6 s gives e = (1 - cos(90 degrees)) / 2 = 0.5, so the yaw is 30 + 170 * 0.5 =
    // 115.
    EXPECT_NEAR(camera.rig.angleY, 30 + 170 * 0.5f, 0.5f);
    EXPECT_NEAR(lens->fieldOfView, (OrbitRig::FitFov(40) + OrbitRig::FitFov(30)) / 2, 0.1f);
    // Together 38 frames, about 0.63 s, which is just past the end of the switch.
    Frames(20, k60);
    EXPECT_FALSE(camera.rig.isBusy);
    EXPECT_NEAR(camera.rig.angleY, 200, 0.5f);
    EXPECT_FLOAT_EQ(lens->nearClipPlane, 1);
}

// The style editor camera counts the elapsed time itself and cuts it at 0.6 s. However long the
// last frame is, the switch ends exactly on its goal and neither short of it nor beyond.
TEST_F(OrbitCamerasTest, TheCountedSwitchAppliesEOfOneInItsLastFrame) {
    auto& camera = Make<GarageEditCamera>();
    camera.RotateToTypeId("a", false, true);
    camera.RotateToTypeId("b", false, false);
    Frames(2, 0.25f);  // 0.25, 0.5
    // At 0.5 s the ease is (1 - cos(150 degrees)) / 2, about 0.933, so the yaw is near 188.6.
    EXPECT_LT(camera.rig.angleY, 199);
    Frames(1, 0.25f);  // stops on 0.6 exactly
    EXPECT_FLOAT_EQ(camera.rig.angleY, 200);
    EXPECT_FLOAT_EQ(camera.rig.distance, 5);
    // The flag falls one frame after the goal is reached. Code that waits on isBusy therefore sees
    // the final pose for a frame while the camera still counts as busy.
    EXPECT_TRUE(camera.rig.isBusy);
    Frames(1, 0.25f);
    EXPECT_FALSE(camera.rig.isBusy);
}

// A default yaw of 370 becomes 10 in one camera and stays 370 in the other. Both face the same
// way, but code that compares raw yaws must allow for a full turn between them.
TEST_F(OrbitCamerasTest, OnlyTheStyleCamerasInstantSwitchWrapsTheYaw) {
    auto& edit = Make<GarageEditCamera>();
    edit.RotateToTypeId("wrapped", false, true);
    EXPECT_FLOAT_EQ(edit.rig.angleY, 10);
    auto& view = Make<GarageViewCamera>();
    view.RotateToTypeId("wrapped", false, true);
    EXPECT_FLOAT_EQ(view.rig.angleY, 370);
}

TEST_F(OrbitCamerasTest, RotateToAngleKeepsTheSettingAndTheTarget) {
    auto& camera = Make<GarageEditCamera>();
    // In this camera the overload with a point returns a routine, which does its work only when it
    // is handed to StartRoutine.
    camera.StartRoutine(camera.RotateToTypeId({4, 0, 0}, "b", false, true));
    camera.RotateToAngle({15, 80, 99});
    // Forty frames outlast the 0.6 s of a switch, so the angle is reached and the idle drift may
    // have begun.
    Frames(40, k60);
    EXPECT_EQ(camera.CurrentSettings()->name, "b");
    EXPECT_EQ(camera.rig.target, (engine::Vector3{4, 0, 0}));
    EXPECT_NEAR(camera.rig.angleY, 80, 2.5f);  // the idle drift may have moved it since
}

// --- input ---------------------------------------------------------------------------------

TEST_F(OrbitCamerasTest, AMostlyHorizontalDragTurnsOnlyTheYaw) {
    auto& camera = Make<GarageEditCamera>();
    camera.RotateToTypeId("a", false, true);
    engine::Input::SetTouch(0, 500, 500);
    // The frame in which a finger lands only gives the starting point. The yaw and pitch are read
    // after it, so that the later differences come from the moves alone.
    Frames(1, k60);
    const float yaw = camera.rig.angleYDesired, pitch = camera.rig.angleXDesired;
    // 120 pixels across and 10 up. A pixel counts as one degree, so the yaw gains 120, and the
    // small vertical part is dropped.
    engine::Input::SetTouch(0, 620, 510);
    Frames(1, k60);
    EXPECT_FLOAT_EQ(camera.rig.angleYDesired, yaw + 120);
    EXPECT_FLOAT_EQ(camera.rig.angleXDesired, pitch);
    // Mostly vertical: both move, dragging up lowers the pitch.
    engine::Input::SetTouch(0, 630, 540);
    // This move is 10 across and 30 up. The yaw reaches 120 + 10 = 130 over its start, and the
    // pitch falls by 30.
    Frames(1, k60);
    EXPECT_FLOAT_EQ(camera.rig.angleYDesired, yaw + 130);
    EXPECT_FLOAT_EQ(camera.rig.angleXDesired, pitch - 30);
    // The sign of the last sideways move, here to the right.
    EXPECT_FLOAT_EQ(camera.rig.rotateDir, 1);
}

// A finger belongs to whatever it first touched. One that lands on a button stays out of the orbit
// until it lifts, even when it slides off or a second finger joins it on free space.
TEST_F(OrbitCamerasTest, ATouchThatStartsOnAButtonTurnsAndZoomsNothing) {
    auto* ui = &engine().CreateObject("UiController").AddComponent<UiController>();
    engine::ui::AddButton(*ui->RegularParent(), "Next", "Next");
    auto& camera = Make<GarageViewCamera>();
    camera.RotateToTypeId("a", false, true);
    engine::Input::SetMultiTouchEnabled(true);
    engine::Input::SetTouch(0, 640, 360);  // the middle of the canvas, where the button lies
    engine::Input::SetTouch(1, 900, 600);
    Frames(1, k60);
    const OrbitRig before = camera.rig;
    engine::Input::SetTouch(0, 700, 360);
    // The fingers move apart from about 354 to 555 pixels, a spread that would change the distance
    // if the first finger counted.
    engine::Input::SetTouch(1, 1200, 600);
    Frames(1, k60);
    EXPECT_FALSE(camera.rig.isInput);
    EXPECT_EQ(camera.rig.distanceDelta, before.distanceDelta);
    // With one finger left the pinch is over, but that finger began on the button, so its next 60
    // pixels must not turn the camera either.
    engine::Input::RemoveTouch(1);
    engine::Input::SetTouch(0, 760, 360);
    Frames(1, k60);
    EXPECT_FALSE(camera.rig.isInput);
    // A drag that counted would have added 60 degrees, far beyond the two that the drift may take.
    EXPECT_NEAR(camera.rig.angleYDesired, before.angleYDesired, 2.0f);  // only the drift moves it
}

// rotateDir is updated even when the setting forbids turning: 30 pixels to the right give 1, the
// 50 back to the left give -1, and the wanted yaw stays as it was.
TEST_F(OrbitCamerasTest, TheTurnDirectionFollowsTheFingerWhereTurningIsNotAllowed) {
    auto& camera = Make<GarageViewCamera>();
    camera.rig.asset = std::make_shared<GarageCameraConfigAsset>(GarageCameraConfigReader::Read(
        R"({"items": [{"name": "fixed", "allowUserRotation": false, "allowUserHeight": false}]})", "t").asset);
    camera.RotateToTypeId("fixed", false, true);
    engine::Input::SetTouch(0, 500, 500);
    Frames(1, k60);
    const float yaw = camera.rig.angleYDesired;
    engine::Input::SetTouch(0, 530, 500);
    Frames(1, k60);
    EXPECT_FLOAT_EQ(camera.rig.rotateDir, 1);
    engine::Input::SetTouch(0, 480, 500);
    Frames(1, k60);
    EXPECT_FLOAT_EQ(camera.rig.rotateDir, -1);
    EXPECT_FLOAT_EQ(camera.rig.angleYDesired, yaw);
}

TEST_F(OrbitCamerasTest, APinchOfAHundredPixelsInOneFrameAtSixtyFramesComesCloserByAboutEight) {
    auto& camera = Make<GarageViewCamera>();
    // An instant switch, so the pinch starts with no change of distance. Setting a lets the camera
    // come closer by up to 20.
    camera.RotateToTypeId("a", false, true);  // MinDelta -20
    engine::Input::SetMultiTouchEnabled(true);
    engine::Input::SetTouch(0, 100, 300);
    engine::Input::SetTouch(1, 300, 300);
    Frames(1, k60);
    // The spread starts at 200 pixels and grows by 100 a frame. At sixty frames a second each step
    // is worth 100 / 12, about 8.333. Two steps make 16.667, the third would make 25 and is held
    // at MinDelta, and the fourth changes nothing more.
    const float expected[] = {-8.333f, -16.667f, -20, -20};
    for (int i = 0; i < 4; ++i) {
        engine::Input::SetTouch(1, 400.0f + 100 * i, 300);
        Frames(1, k60);
        EXPECT_NEAR(camera.rig.distanceDelta, expected[i], 0.01f) << i;
    }
    // Fingers that rest do not pinch.
    Frames(1, k60);
    EXPECT_FLOAT_EQ(camera.rig.distanceDelta, -20);
}

TEST_F(OrbitCamerasTest, AutoRotationWaitsWhileAFingerRestsAndThreeSecondsAfter) {
    auto& camera = Make<GarageViewCamera>();
    camera.RotateToTypeId("spin", false, true);
    // An instant switch starts at full speed, without the speeding up that follows a touch.
    EXPECT_FLOAT_EQ(camera.rig.autoRotationSpeed, 30);
    engine::Input::SetTouch(0, 500, 500);
    // From 30 degrees a second at 15 per second squared the stop takes 2 s, so 2.5 s is enough.
    // The finger doesn't move: resting on the screen already brakes the turn.
    Frames(150, k60);  // 2.5 s: braked to a stop at 15 degrees per second squared or more
    EXPECT_FLOAT_EQ(camera.rig.autoRotationSpeed, 0);
    engine::Input::RemoveTouch(0);
    // 175 frames are about 2.92 s, just short of the three seconds of hold, which count from the
    // release and not from the touch.
    Frames(175, k60);
    EXPECT_FLOAT_EQ(camera.rig.autoRotationSpeed, 0);
    Frames(65, k60);  // past the hold, by about one second
    // 240 frames after the release make 4 s, one second past the hold. Speeding up by 15 per
    // second squared gives about 15, and the factor of 0.9 allows for a few frames lost at the
    // start.
    EXPECT_GE(camera.rig.autoRotationSpeed, 15 * 0.9f);
}

TEST_F(OrbitCamerasTest, ALimitedArcStopsDragsAtItsEdge) {
    auto& camera = Make<GarageViewCamera>();
    camera.RotateToTypeId("arc", false, true);  // 60 .. 120
    engine::Input::SetTouch(0, 100, 500);
    Frames(1, k60);
    // A drag of 300 pixels would bring the yaw from 90 to 390. The arc allows 30 on either side of
    // the default, so it stops at 120.
    engine::Input::SetTouch(0, 400, 500);
    Frames(1, k60);
    EXPECT_FLOAT_EQ(camera.rig.angleYDesired, 120);
    // An arc across 0 keeps an angle inside it and turns one outside it to its start.
    namespace M = Utils::MathUtils;
    // The arc from -20 to 20 is the same as 340 to 380, and 350 already lies inside it.
    EXPECT_FLOAT_EQ(M::LimitAngle(350, -20, 20), 350);
    // 10 is inside the arc as well, but comes back as 370, a full turn higher. Callers must not
    // expect the number they passed in.
    EXPECT_FLOAT_EQ(M::LimitAngle(10, -20, 20), 370);
    // Neither 100 nor 460 lies between 340 and 380, so the result is the start of the arc.
    EXPECT_FLOAT_EQ(M::LimitAngle(100, -20, 20), 340);
}

// The distance runs in a straight line between the two values in each quarter turn. At 45 degrees
// it is 4 + (8 - 4) * 45 / 90 = 6, where a sine would give more.
TEST_F(OrbitCamerasTest, TheDistanceIsDefault90AtZeroAndHalfTurnAndDefault180AtTheSides) {
    auto& camera = Make<GarageViewCamera>();
    camera.rig.asset = std::make_shared<GarageCameraConfigAsset>(GarageCameraConfigReader::Read(
        R"({"items": [{"name": "d", "distanceRestraint": {"Default90": 4, "Default180": 8}}]})", "t").asset);
    camera.RotateToTypeId("d", false, true);
    // The last pair shows that a negative yaw is accepted: -90 gives the same distance as 270.
    const std::pair<float, float> table[] = {{0, 4}, {45, 6}, {90, 8}, {180, 4}, {270, 8}, {360, 4}, {-90, 8}};
    for (auto [yaw, distance] : table) {
        camera.rig.angleY = yaw;
        // The argument is added on top of the distance that belongs to the yaw.
        EXPECT_FLOAT_EQ(camera.CalculateDistanceDesired(0.5f), distance + 0.5f) << yaw;
    }
}

// Disabling the camera cuts the switch off before it can clear isBusy itself. Enabling has to do
// that and choose a setting afresh, or the camera would stay busy and take no more drags.
TEST_F(OrbitCamerasTest, ACameraDisabledDuringASwitchMovesWhenEnabledAgain) {
    auto& camera = Make<ShowcaseCamera>();
    camera.RotateToTypeId("a", false, true);
    camera.RotateToTypeId("b", false, false);
    // Five frames are about 0.08 s of the 0.6, so the switch is still under way.
    Frames(5, k60);
    camera.gameObject().SetActive(false);
    camera.gameObject().SetActive(true);
    EXPECT_FALSE(camera.rig.isBusy);
    // The settings hold no "default_view", so the camera shows the default item under that name
    // and not a or b.
    EXPECT_EQ(camera.CurrentSettings()->name, "default_view");
    engine::Input::SetTouch(0, 500, 500);
    Frames(1, k60);
    const float yaw = camera.rig.angleYDesired;
    engine::Input::SetTouch(0, 550, 500);
    Frames(1, k60);
    // Fifty pixels give fifty degrees, which proves that the camera takes input again.
    EXPECT_FLOAT_EQ(camera.rig.angleYDesired, yaw + 50);
}

TEST_F(OrbitCamerasTest, LeftAloneTheCameraDriftsWithinTwoDegrees) {
    auto& camera = Make<GarageEditCamera>();
    camera.RotateToTypeId("a", false, true);
    // Starting values beyond any yaw, so that the first frame replaces both.
    float low = 1e9f, high = -1e9f;
    // Ten seconds at sixty frames a second, without a touch.
    for (int i = 0; i < 600; ++i) {
        Frames(1, k60);
        low = std::min(low, camera.rig.angleYDesired);
        high = std::max(high, camera.rig.angleYDesired);
    }
    // Setting a has a default yaw of 30, so two degrees either way give 28 to 32.
    EXPECT_GE(low, 28);
    EXPECT_LE(high, 32);
    // A camera that stood still would pass both limits above, so this asks for some movement.
    EXPECT_GT(high - low, 0.01f);
}

}  // namespace
