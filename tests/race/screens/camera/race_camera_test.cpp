/** @file race_camera_test.cpp The race camera: module list, switching, settings choice and restarts. */
#include <gtest/gtest.h>

#include <typeinfo>

#include "audio/audio_controller.h"
#include "engine/camera.h"
#include "engine/world_pose.h"
#include "race/screens/camera/race_camera_config_reader.h"
#include "race/screens/camera/race_camera_fixture.h"
#include "race/screens/camera/race_camera_follow_module.h"
#include "race/screens/camera/race_camera_module_before_start_lights.h"
#include "race/screens/camera/race_camera_module_drag_ready.h"
#include "race/screens/camera/race_camera_module_drag_start.h"
#include "race/screens/camera/race_camera_module_during_drag_race.h"
#include "race/screens/camera/race_camera_module_during_drift_race.h"
#include "race/screens/camera/race_camera_module_during_start_lights.h"
#include "race/screens/camera/race_camera_module_finish1.h"
#include "race/screens/camera/race_camera_module_finish2.h"
#include "race/screens/camera/race_camera_module_finish_brake.h"
#include "race/screens/camera/race_camera_module_minigame_vibro.h"
#include "race/screens/camera/race_camera_module_reach_target.h"
#include "race/screens/camera/race_camera_module_shaking_hands.h"
#include "race/screens/camera/race_camera_module_start_brake_race.h"
#include "race/screens/camera/race_camera_module_start_moving.h"
#include "race/screens/camera/race_camera_module_steady.h"
#include "race/screens/camera/race_camera_module_tutorial.h"
#include "race/screens/race_regular_controller.h"

namespace {

using race_camera_testing::RaceCameraTest;

// MakeCamera has already initialized the camera as Regular, so the Drift call below is the second
// one. The list must not grow from it: fourteen shot modules plus the follow module chosen by the
// first call make 15.
TEST_F(RaceCameraTest, FourteenModulesInOrderAndOneFollowModuleAfterTwoInitializes) {
    RaceCamera& camera = MakeCamera();
    camera.Initialize(RaceType::Drift);
    ASSERT_EQ(camera.modules.size(), 15u);
    const std::vector<const std::type_info*> order{
        &typeid(RaceCameraModuleStartMoving),      &typeid(RaceCameraModuleShakingHands),
        &typeid(RaceCameraModuleMinigameVibro),    &typeid(RaceCameraModuleDragReady),
        &typeid(RaceCameraModuleSteady),           &typeid(RaceCameraModuleBeforeStartLights),
        &typeid(RaceCameraModuleDuringStartLights), &typeid(RaceCameraModuleStartBrakeRace),
        &typeid(RaceCameraModuleFinish1),          &typeid(RaceCameraModuleFinish2),
        &typeid(RaceCameraModuleTutorial),         &typeid(RaceCameraModuleReachTarget),
        &typeid(RaceCameraModuleDragStart),        &typeid(RaceCameraModuleFinishBrake),
        &typeid(RaceCameraModuleDuringRegularRace)};
    // The size check above is an ASSERT, so the 15 indices are in range here. Each element is
    // bound to a reference because typeid on a polymorphic object gives its dynamic type. The
    // match is exact, where a dynamic_cast would also accept a derived module. A module added to
    // or moved in the list needs the same change in the order table.
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto& module = *camera.modules[i];
        EXPECT_EQ(typeid(module), *order[i]) << i;
    }
    EXPECT_EQ(camera.GetModule<RaceCameraModuleDuringDriftRace>(), nullptr) << "the first follow module stays";
    // The settings follow the latest race type although the follow module does not: after Regular
    // and then Drift, the regular module works with the drift entry.
    EXPECT_EQ(camera.raceSettings->name, "race_drift");
    // The distances are checked in two places, the camera's own list and the engine camera it
    // drives, so values that are stored but not handed on are caught.
    EXPECT_EQ(camera.layerCullDistances[20], 2000);
    EXPECT_EQ(camera.camera->layerCullDistances[23], 150);
}

// Runs through three states in turn: no module and no pose given, a module stopped while current,
// and a pose set by hand with no module. The camera's own position, the world pose and the engine
// camera's field of view have to agree after each change.
TEST_F(RaceCameraTest, StopCurrentModuleCopiesAndAppliesThePoseOnlyWhenOneIsCurrent) {
    RaceCamera& camera = MakeCamera();
    camera.gameObject().transform().localPosition = {1, 2, 3};
    // Nothing is current yet, so there is no pose to copy. Copying the camera's unset fields here
    // would throw away the scene pose {1, 2, 3}.
    camera.StopCurrentModule();
    EXPECT_EQ(camera.gameObject().transform().localPosition, (engine::Vector3{1, 2, 3}));
    Frames(2);
    EXPECT_EQ(camera.gameObject().transform().localPosition, (engine::Vector3{1, 2, 3}))
        << "no pose given yet: the scene pose stays";

    // The shot has its pose as soon as it is activated; no frame runs before the stop, which
    // therefore copies a finished placement.
    auto* finish = camera.SetActiveModule<RaceCameraModuleFinish1>();
    ASSERT_TRUE(finish->IsActive());
    camera.StopCurrentModule();
    EXPECT_FALSE(finish->IsActive());
    EXPECT_EQ(camera.CurrentModule(), nullptr);
    // The stopped module keeps its last pose, so it can still be compared with the camera's field
    // and with the world pose. Both must hold without waiting for a frame.
    EXPECT_EQ(camera.position, finish->Position());
    EXPECT_EQ(engine::WorldPose::Position(camera.gameObject()), finish->Position());
    EXPECT_FLOAT_EQ(camera.camera->fieldOfView, 30);

    // The position is checked straight after the call and the field of view after one more frame,
    // which also shows that a frame without a module does not bring back the 30 of the finish
    // shot.
    camera.SetParameters({5, 5, 5}, {}, 44);
    EXPECT_EQ(engine::WorldPose::Position(camera.gameObject()), (engine::Vector3{5, 5, 5}));
    Frames(1);
    EXPECT_FLOAT_EQ(camera.camera->fieldOfView, 44) << "without a module the stored pose holds";
}

// Starts from the drift entry on purpose. The first switch goes to the hood view and the second to
// race_regular, not back to race_drift, so the toggle does not remember where it came from. The
// car size has to survive both switches.
TEST_F(RaceCameraTest, SwitchingTwiceReturnsToTheRegularEntryOfTheCarSize) {
    RaceCamera& camera = MakeCamera(nullptr, RaceType::Drift);
    const std::string size = CameraTarget::Size(*car);
    // Without a size the comparisons below would prove nothing about the choice by size, so the
    // test stops here.
    ASSERT_FALSE(size.empty());
    EXPECT_EQ(camera.raceSettings->carSize, size);
    camera.SwitchRaceSettingsInRace();
    EXPECT_EQ(camera.raceSettings->name, "race_on_hood");
    camera.SwitchRaceSettingsInRace();
    EXPECT_EQ(camera.raceSettings->name, "race_regular");
    EXPECT_EQ(camera.raceSettings->carSize, size);
}

TEST_F(RaceCameraTest, TheHudCameraButtonTogglesTheOnHoodView) {
    RaceCamera& camera = MakeCamera();
    // The controller is not given the camera; it has to find it by itself when the button is
    // pressed.
    auto& hud = engine().CreateObject("RaceRegularHUD").AddComponent<RaceRegularController>();
    hud.OnSwitchRaceSettings();
    EXPECT_EQ(camera.raceSettings->name, "race_on_hood");
    hud.OnSwitchRaceSettings();
    EXPECT_EQ(camera.raceSettings->name, "race_regular");
}

// The lookup has three steps: name and size, then the first entry of that name, then a
// default-constructed settings object. The value 9 marks the single entry, so the result shows
// which step was taken.
TEST_F(RaceCameraTest, MissingSizeTakesTheFirstEntryOfTheNameAndNoEntryTheDefaults) {
    auto config = std::make_shared<RaceCameraConfigAsset>();
    config->raceSettings.clear();
    auto odd = std::make_shared<RaceCameraRaceSettings>();
    odd->name = "race_regular";
    odd->carSize = "huge";
    odd->minDistance = 9;
    config->raceSettings.push_back(odd);
    RaceCamera& camera = MakeCamera(config);
    EXPECT_FLOAT_EQ(camera.raceSettings->minDistance, 9);
    // The config has no drift entry, so the lookup falls through to the defaults and must not keep
    // the 9 from the regular entry.
    camera.Initialize(RaceType::Drift);
    EXPECT_FLOAT_EQ(camera.raceSettings->minDistance, RaceCameraRaceSettings{}.minDistance);
}

TEST_F(RaceCameraTest, ResetUndoesEditsOfTheWorkingCopyAndNeverTouchesTheAsset) {
    // The test holds its own asset object so that it can compare the addresses of its entries with
    // the camera's working copy below.
    auto config = std::make_shared<RaceCameraConfigAsset>(RaceCameraConfigReader::LoadBuiltIn()->raceSettings.empty()
                                                              ? RaceCameraConfigAsset{}
                                                              : *RaceCameraConfigReader::LoadBuiltIn());
    RaceCamera& camera = MakeCamera(config);
    const float authored = camera.raceSettings->yAngle;
    camera.raceSettings->yAngle += 180;  // the tail-camera start's edit
    for (const auto& entry : config->raceSettings) EXPECT_NE(entry.get(), camera.raceSettings.get());
    camera.Reset();
    EXPECT_FLOAT_EQ(camera.raceSettings->yAngle, authored);
    // The second round is needed: if the first Reset handed out the asset's own entry instead of a
    // copy, this edit would change the asset, and the next Reset would return the angle 180 too
    // high.
    camera.raceSettings->yAngle += 180;
    camera.Reset();
    EXPECT_FLOAT_EQ(camera.raceSettings->yAngle, authored) << "each restart starts from the asset";
}

// The audio controller exists before the camera is made, so the camera's start can already switch
// the listener off. Disabling the camera has to hand it back.
TEST_F(RaceCameraTest, TheListenerIsOffWhileTheCameraIsEnabled) {
    auto& audioObject = engine().CreateObject("Audio");
    auto& audio = audioObject.AddComponent<AudioController>();
    RaceCamera& camera = MakeCamera();
    EXPECT_FALSE(audio.AudioListenerActive());
    camera.SetEnabled(false);
    EXPECT_TRUE(audio.AudioListenerActive());
}

TEST_F(RaceCameraTest, TheTargetIsSetByTheCarControlOrTheCarObjectAndGoesWithTheCar) {
    RaceCamera& camera = MakeCamera();
    camera.target = nullptr;
    EXPECT_EQ(camera.target.Get(), nullptr);
    camera.target = player->gameObject();
    EXPECT_EQ(camera.target.Get(), car);
    camera.target = car;
    EXPECT_EQ(camera.target.Get(), car);
    // The fixture's car is a plain pointer into the player's car, so it must not be used from here
    // on; the target is compared with null instead. One frame passes before the check.
    player.reset();
    Frames(1);
    EXPECT_EQ(camera.target.Get(), nullptr) << "a destroyed car is no target";
}

}  // namespace
