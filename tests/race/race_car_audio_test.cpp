/** @file race_car_audio_test.cpp What a race car's sounds hear of the race kinds and the race camera around them. */
#include <gtest/gtest.h>

#include <memory>

#include "audio/audio_fixture.h"
#include "audio/car_audio_controller.h"
#include "car/drive/player_car.h"
#include "car/drive/player_car_control.h"
#include "car/drive/race_phase_changed_event.h"
#include "config/configurations_extensions_cars.h"
#include "core/event_manager.h"
#include "race/kinds/brake_race_controller.h"
#include "race/race_controller.h"
#include "race/screens/camera/race_camera.h"
#include "state/global_data.h"

namespace {

// Checks how a player car's sound controller reacts to race phases, depending on which kind of
// race is in the scene, and how its sources take their distances from the race camera. A test
// creates the race or camera first, then builds the car, and sends phase events straight through
// the event manager instead of running a race. The results are read from the controller's flags
// and engine sound key. The car is kept in the fixture because the controller under test belongs
// to its game object.
class RaceCarAudioTest : public testing_support::AudioTest {
protected:
    RaceCarAudioTest() {
        GlobalData::LoadConfigurations(false, true);
        const CarConfig& row = GlobalData::Configurations->Cars.front();
        // The clips are registered under the names in the same row the car record is made from, so
        // the built car finds its own engine sounds.
        Clips({row.soundIdle.c_str(), row.soundLaunch.c_str(), row.soundGear.c_str(), "tire_squeal", "gear", "crash",
               "nitro_start"},
              0.3f);
        record = *ConfigurationsExtensions::ToCarData(row);
        record.Id = "car-1";
    }
    CarAudioController& Build() {
        player = std::make_unique<PlayerCar>(record);
        player->Compile();
        // With the physics calculation off the car does not drive, so the sounds follow from the
        // events alone.
        player->playerControl()->isCalcPhysics = false;
        return *player->gameObject()->GetComponent<CarAudioController>();
    }
    // Announces a phase without a RaceController, which lets the case with no race receive the
    // same events as the others.
    void Phase(RacePhase phase) {
        RacePhaseChangedEvent e;
        e.Phase = phase;
        EventManager::DispatchEvent(e);
    }

    DataModel::CarData record;
    std::unique_ptr<PlayerCar> player;
};

TEST_F(RaceCarAudioTest, WithoutARaceTheEngineRunsFromTheStartAnimationAndNoLaunchIsHeld) {
    CarAudioController& sound = Build();
    Phase(RacePhase::StartAnimation);
    EXPECT_TRUE(sound.engineRaceSimulation);
    Phase(RacePhase::Steady);
    // Neither launch is held: each of the two flags needs its own kind of race in the scene.
    EXPECT_FALSE(sound.engineSteadySimulationRace);
    EXPECT_FALSE(sound.engineSteadySimulationBrake);
}

TEST_F(RaceCarAudioTest, AStandingRaceIdlesThroughTheStartAnimationAndHoldsTheLaunchWhenSteady) {
    engine().CreateObject("Race").AddComponent<RaceController>();
    CarAudioController& sound = Build();
    Phase(RacePhase::StartAnimation);
    EXPECT_FALSE(sound.engineRaceSimulation);
    EXPECT_EQ(sound.engineSoundKey, CarAudioController::IDLE);
    Phase(RacePhase::Steady);
    EXPECT_TRUE(sound.engineSteadySimulationRace);
    EXPECT_FALSE(sound.engineSteadySimulationBrake);
}

TEST_F(RaceCarAudioTest, ABrakeRaceIdlesThroughTheStartAnimationAndHoldsItsOwnLaunch) {
    engine().CreateObject("BrakeRace").AddComponent<BrakeRaceController>();
    CarAudioController& sound = Build();
    Phase(RacePhase::StartAnimation);
    EXPECT_FALSE(sound.engineRaceSimulation);
    EXPECT_EQ(sound.engineSoundKey, CarAudioController::IDLE);
    Phase(RacePhase::Steady);
    EXPECT_FALSE(sound.engineSteadySimulationRace);
    // Exactly one of the two steady flags is set, the opposite one from a standing race.
    EXPECT_TRUE(sound.engineSteadySimulationBrake);
}

TEST_F(RaceCarAudioTest, TheCarsSourcesCarryAsFarAsTheRaceCamerasSettingsSay) {
    RaceCamera& camera = engine().CreateObject("MainCamera").AddComponent<RaceCamera>();
    camera.SetEnabled(false);  // bound, without a target to follow
    camera.raceSettings = std::make_shared<RaceCameraRaceSettings>();
    camera.raceSettings->minDistance = 3;
    camera.raceSettings->maxDistance = 40;
    CarAudioController& sound = Build();
    engine::AudioSource* tire = sound.SingleSource(CarAudioController::AudioType::Tire);
    engine::AudioSource* idle = sound.EngineSource(CarAudioController::IDLE);
    ASSERT_NE(tire, nullptr);
    ASSERT_NE(idle, nullptr);
    // The distance must differ beforehand; otherwise finding 3 after the frame would not prove
    // that the camera's settings were applied.
    ASSERT_NE(tire->minDistance, 3);
    Frames(1);
    for (const engine::AudioSource* source : {tire, idle}) {
        EXPECT_FLOAT_EQ(source->minDistance, 3);
        EXPECT_FLOAT_EQ(source->maxDistance, 40);
    }
}

}  // namespace
