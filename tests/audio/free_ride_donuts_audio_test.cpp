/** @file free_ride_donuts_audio_test.cpp The free-ride engine by gear and throttle; the donuts engine by its needle, its tyre, music and listener. */
#include <gtest/gtest.h>

#include <memory>

#include "audio/audio_fixture.h"
#include "audio/car_audio_free_ride_controller.h"
#include "audio/donuts_car_audio_controller.h"
#include "cameras/follow/donuts_camera.h"
#include "car/drive/donuts_car.h"
#include "car/drive/donuts_car_control.h"
#include "car/drive/free_ride_car.h"
#include "car/drive/free_ride_car_control.h"
#include "car/drive/race_phase_changed_event.h"
#include "config/configurations_extensions_cars.h"
#include "core/event_manager.h"
#include "engine/engine.h"

namespace {

// Checks the free-ride and donuts engine sounds on cars built here, with the sound component added
// by hand after Compile and then bound with Init. The car's control is switched off so that the
// gear, speed, throttle or needle angle a test writes stays put, and stepped frames carry it into
// pitch and volume. The donuts component also takes over the music and the audio listener, and
// gives the listener back when disabled.
constexpr float k60 = 1.0f / 60;

class CarAudioModesTest : public testing_support::AudioTest {
protected:
    CarAudioModesTest() {
        GlobalData::LoadConfigurations(false, true);
        const CarConfig& row = GlobalData::Configurations->Cars.front();
        Clips({row.soundIdle.c_str(), row.soundLaunch.c_str(), row.soundGear.c_str(), "tire_squeal", "gear", "crash",
               "nitro_start", "V8A_idle", "V8A_4k_on"},
              2);
        record = *ConfigurationsExtensions::ToCarData(row);
        record.Id = "car-1";
    }
    void Phase(RacePhase phase) {
        RacePhaseChangedEvent e;
        e.Phase = phase;
        EventManager::DispatchEvent(e);
    }

    DataModel::CarData record;
};

TEST_F(CarAudioModesTest, TheFreeRideRaceLoopFollowsGearSpeedAndThrottle) {
    FreeRideCar car(record);
    car.Compile();
    auto& sound = car.gameObject()->AddComponent<CarAudioFreeRideController>();
    sound.Init(car);
    FreeRideCarControl* control = car.freeRideControl();
    ASSERT_NE(control, nullptr);
    ASSERT_GE(control->carParams().transmission.NumOfGears(), 4);
    control->SetEnabled(false);  // the test holds the gear and speed

    // The two ends used below, asked for directly: the top of gear 3 gives 1.41 and the bottom of
    // gear 0 gives 0.3. The frames that follow must arrive at the same pitches through the
    // control's gear and speed.
    EXPECT_FLOAT_EQ(sound.Pitch(3, sound.SoundRpm(3, 1)), 1.41f);
    EXPECT_FLOAT_EQ(sound.Pitch(0, sound.SoundRpm(0, 0)), 0.3f);

    control->currentGearIndex = 3;
    control->forwardSpeed = control->carParams().transmission.gears[3].MaxSpeed;
    control->acceleration = 1;
    Frames(5, k60);
    engine::AudioSource* race = sound.EngineSource(CarAudioFreeRideController::RACE);
    ASSERT_NE(race, nullptr);
    EXPECT_EQ(sound.engineSoundKey, CarAudioFreeRideController::RACE);
    EXPECT_NEAR(race->pitch, 1.41f, 1e-4f);
    EXPECT_FLOAT_EQ(race->volume, 1);
    EXPECT_FLOAT_EQ(sound.EngineSource(CarAudioFreeRideController::IDLE)->volume, 0);

    control->acceleration = 0;
    Frames(1, k60);
    EXPECT_FLOAT_EQ(race->volume, 0.5f) << "a released throttle drops within a sixtieth of a second";

    control->currentGearIndex = 0;
    control->forwardSpeed = control->carParams().transmission.gears[0].MinSpeed;
    // A single frame takes the pitch from gear 3 to the bottom of gear 0, so it follows the
    // control without a glide.
    Frames(1, k60);
    EXPECT_NEAR(race->pitch, 0.3f, 1e-4f);
}

TEST_F(CarAudioModesTest, TheDonutsEngineFollowsTheNeedleAndTheTyreTakesASecondToSwell) {
    DonutsCar car(record);
    car.Compile();
    auto& sound = car.gameObject()->AddComponent<DonutsCarAudioController>();
    sound.Init(car);
    DonutsCarControl* control = sound.carControl();
    ASSERT_NE(control, nullptr);
    control->SetEnabled(false);
    engine::AudioSource* tire = sound.tire();
    ASSERT_NE(tire, nullptr);
    EXPECT_TRUE(tire->isPlaying());
    EXPECT_FLOAT_EQ(tire->volume, 0);
    EXPECT_FLOAT_EQ(sound.EngineSource(DonutsCarAudioController::RACE)->volume, 0) << "silent until a phase";

    Phase(RacePhase::StartAnimation);
    EXPECT_EQ(sound.engineSoundKey, DonutsCarAudioController::RACE);
    control->tachometerAngle = 300;
    // 29 frames of 1/30 s fall just short of the second the tyre needs, so it is still below 1,
    // and the thirtieth completes it. The engine pitch has reached 2.5 by then.
    Frames(29, 1.0f / 30);
    engine::AudioSource* race = sound.EngineSource(DonutsCarAudioController::RACE);
    EXPECT_FLOAT_EQ(race->pitch, 2.5f);
    EXPECT_LT(tire->volume, 1);
    Frames(1, 1.0f / 30);
    EXPECT_NEAR(tire->volume, 1, 1e-4f);

    control->tachometerAngle = 30;
    Frames(1, 1.0f / 30);
    EXPECT_FLOAT_EQ(race->pitch, 0.6f);
    EXPECT_LT(tire->volume, 1) << "below the band's start the tyre falls";

    Phase(RacePhase::AfterFinish);
    EXPECT_EQ(sound.engineSoundKey, DonutsCarAudioController::IDLE);
    // An angle of 300 gave pitch 2.5 before the finish; now the race loop keeps its 0.6, as the
    // component has gone over to the idle key.
    control->tachometerAngle = 300;
    Frames(1, 1.0f / 30);
    EXPECT_FLOAT_EQ(race->pitch, 0.6f) << "the needle no longer moves the pitch";
}

TEST_F(CarAudioModesTest, TheDonutsAudioSwitchesTheMusicAndTheListenersAndLeavesNoneOfItsOwnOn) {
    // The camera is created before the sound, because adding the sound component is what switches
    // the camera's listener on.
    auto& cameraObject = engine().CreateObject("DonutsCamera");
    auto& camera = cameraObject.AddComponent<DonutsCamera>();
    ASSERT_TRUE(camera.audioListener);
    EXPECT_FALSE(camera.audioListener->enabled());

    DonutsCar car(record);
    car.Compile();
    // Init is not called here: the change of music and listeners comes with AddComponent alone.
    // One listener goes off as the other comes on, so just one of the two is active.
    auto& sound = car.gameObject()->AddComponent<DonutsCarAudioController>();
    EXPECT_EQ(audio->musicState(), MusicState::Race);
    EXPECT_FALSE(audio->AudioListenerActive());
    EXPECT_TRUE(camera.audioListener->enabled());

    sound.SetEnabled(false);
    EXPECT_FALSE(camera.audioListener->enabled());
    EXPECT_TRUE(audio->AudioListenerActive());

    sound.SetEnabled(true);
    // The controller is removed while the donuts sound is enabled, so the disabling that follows
    // has nothing to give the listener back to and must still switch the camera's listener off.
    engine().Destroy(audio->gameObject());
    Frames(1);
    ASSERT_FALSE(AudioController::IsInstantiated());
    sound.SetEnabled(false);
    EXPECT_FALSE(camera.audioListener->enabled());
}

}  // namespace
