/** @file car_audio_controller_test.cpp The race car's engine loops, pitch, tyre squeal and one-shots through the race phases. */
#include <gtest/gtest.h>

#include "audio/audio_fixture.h"
#include "audio/car_audio_controller.h"
#include "car/drive/player_car.h"
#include "car/drive/player_car_control.h"
#include "car/drive/race_phase_changed_event.h"
#include "config/configurations_extensions_cars.h"
#include "core/event_manager.h"

namespace {

// Builds a PlayerCar and checks the sound component its set-up attaches, reading the engine loops
// from the mixer's voices and the single sounds from their sources. Build must come before sound,
// control or Tire is used; it stays out of the constructor so that a test can first mute the
// sounds, edit the car row or remove the audio controller. After that, Phase dispatches race phase
// events, and the speed, gear and angles written into control reach the sound when frames are
// stepped.
class CarAudioTest : public testing_support::AudioTest {
protected:
    // The configurations come first because clip names are taken from the first car row. Each clip
    // lasts 0.3 s, so a single sound is still running in checks made without stepping a frame.
    CarAudioTest() {
        GlobalData::LoadConfigurations(false, true);
        const CarConfig& row = GlobalData::Configurations->Cars.front();
        Clips({row.soundIdle.c_str(), row.soundLaunch.c_str(), row.soundGear.c_str(), "tire_squeal", "gear", "crash",
               "nitro_start"},
              0.3f);
        record = *ConfigurationsExtensions::ToCarData(row);
        record.Id = "car-1";
    }
    void Build() {
        player = std::make_unique<PlayerCar>(record);
        player->Compile();
        sound = player->gameObject()->GetComponent<CarAudioController>();
        control = player->playerControl();
        // With the physics off, the speed, gear and angles a test writes stay as set over the
        // following frames.
        control->isCalcPhysics = false;
    }
    void Phase(RacePhase phase) {
        RacePhaseChangedEvent e;
        e.Phase = phase;
        EventManager::DispatchEvent(e);
    }
    engine::AudioSource* Tire() const { return sound->SingleSource(CarAudioController::AudioType::Tire); }

    DataModel::CarData record;
    std::unique_ptr<PlayerCar> player;
    CarAudioController* sound = nullptr;
    PlayerCarControl* control = nullptr;
};

TEST_F(CarAudioTest, TheRaceSetUpGivesThePlayerCarThreeRunningEngineLoopsAndFourSingleSources) {
    Build();
    ASSERT_NE(sound, nullptr) << "the race set-up adds the car's sound";
    EXPECT_EQ(ICarSound::Of(*player->gameObject()), sound);
    const CarConfig& row = GlobalData::Configurations->Cars.front();
    for (const auto& [key, clip] : {std::pair{CarAudioController::IDLE, row.soundIdle},
                                    std::pair{CarAudioController::LAUNCH, row.soundLaunch},
                                    std::pair{CarAudioController::RACE, row.soundGear}}) {
        SCOPED_TRACE(key);
        const auto* voice = VoiceOf(sound->EngineSource(key));
        ASSERT_NE(voice, nullptr) << "every loop plays from the start";
        EXPECT_EQ(engine::AudioMixer::ClipLabel(voice->clip.get()), clip);
        EXPECT_TRUE(voice->loop);
        // All three loops run from the start at volume 0; which one is heard is decided later by
        // volume, not by starting and stopping.
        EXPECT_FLOAT_EQ(voice->volume, 0);
        EXPECT_FLOAT_EQ(voice->spatialBlend, 1);
        EXPECT_FLOAT_EQ(voice->dopplerLevel, 0);
        EXPECT_EQ(&voice->owner->gameObject(), player->gameObject());
    }
    for (auto type : {CarAudioController::AudioType::Tire, CarAudioController::AudioType::Gear,
                      CarAudioController::AudioType::Crash, CarAudioController::AudioType::Nitro}) {
        engine::AudioSource* single = sound->SingleSource(type);
        ASSERT_NE(single, nullptr);
        EXPECT_FALSE(single->isPlaying()) << "no single sound plays on creation";
        EXPECT_EQ(single->loop, type == CarAudioController::AudioType::Tire);
    }
}

TEST_F(CarAudioTest, TheRaceLoopPitchFollowsTheSoundRpmOfTheGear) {
    Build();
    // Bottom of gear 0: 0.3 + 1.5 x 4000 / 9000; top of gear 6: 1.8.
    EXPECT_FLOAT_EQ(sound->SoundRpm(0, 0, 0), 4000);
    EXPECT_FLOAT_EQ(sound->SoundRpm(6, 1, 0), 9000);
    // Up-shift 2 -> 3: from gear 2's top 7000 down to gear 3's bottom 5500 as the timer runs out.
    EXPECT_FLOAT_EQ(sound->SoundRpm(3, 0, 1), 7000);
    // Half the timer left is halfway between the two: (7000 + 5500) / 2 = 6250.
    EXPECT_FLOAT_EQ(sound->SoundRpm(3, 0, 0.5f), 6250);
    // With the shift timer at 0, the second argument carries the gear from its bottom to its top,
    // for gear 3 from 5500 to 7500.
    EXPECT_FLOAT_EQ(sound->SoundRpm(3, 1, 0), 7500);
    // Indices outside the seven rows are kept within them.
    EXPECT_FLOAT_EQ(sound->SoundRpm(9, 1, 0), 9000);
    EXPECT_FLOAT_EQ(sound->SoundRpm(0, 0, 1), 7000) << "a shift into gear 0 falls from its own top";
    EXPECT_FLOAT_EQ(sound->SoundRpm(-3, 0, 0), 4000);

    Phase(RacePhase::Go);
    control->currentGearIndex = 0;
    // The gear's lowest speed is position 0, which gives 4000 rpm and so a pitch of 0.3 + 0.667 =
    // 0.967.
    control->speed = control->CurrentGear().MinSpeed;
    Frames(1);
    const auto* race = VoiceOf(sound->EngineSource(CarAudioController::RACE));
    ASSERT_NE(race, nullptr);
    EXPECT_NEAR(race->pitch, 0.3f + 1.5f * 4000 / 9000, 1e-4);
    EXPECT_FLOAT_EQ(race->volume, 1);
    EXPECT_EQ(sound->engineSoundKey, CarAudioController::RACE);
    EXPECT_FLOAT_EQ(VoiceOf(sound->EngineSource(CarAudioController::IDLE))->volume, 0) << "one loop is heard at a time";
}

TEST_F(CarAudioTest, TheTyresSquealWithDriftAndAFirstGearMoveButNotStandingStraight) {
    Build();
    Phase(RacePhase::Go);
    control->speed = 0;
    control->currentGearIndex = 0;
    control->wheelAngle = 0;
    control->driftingForcedAngle = 0;
    Frames(1);
    EXPECT_FALSE(Tire()->isPlaying());
    control->speed = 1;
    Frames(1);
    ASSERT_TRUE(Tire()->isPlaying());
    EXPECT_FLOAT_EQ(Tire()->volume, 0.2f);
    // Gear 2 rules out the first-gear squeal, so the 0.6 comes from a drift of 15 against a
    // wheelAngleMax of 30, and the sound stops once the drift is back at 0.
    control->currentGearIndex = 2;
    control->speed = control->CurrentGear().MinSpeed;
    control->wheelAngleMax = 30;
    control->driftingForcedAngle = 15;
    Frames(1);
    EXPECT_FLOAT_EQ(Tire()->volume, 0.6f);
    control->driftingForcedAngle = 0;
    Frames(1);
    EXPECT_FALSE(Tire()->isPlaying());
}

TEST_F(CarAudioTest, OneShotsWaitForGoAndAPlayingOneIsNotRestarted) {
    Build();
    // The gear sound is reached through the car's own events, the other two by direct calls; all
    // three are held back until Go.
    control->carEvents->Dispatch(CarControl::kGearChangeSound);
    sound->PlayNitro();
    sound->PlayBorderCrash();
    for (auto type : {CarAudioController::AudioType::Gear, CarAudioController::AudioType::Crash, CarAudioController::AudioType::Nitro})
        EXPECT_FALSE(sound->SingleSource(type)->isPlaying());
    Phase(RacePhase::Go);
    sound->PlayBorderCrash();
    engine::AudioSource* crash = sound->SingleSource(CarAudioController::AudioType::Crash);
    ASSERT_TRUE(crash->isPlaying());
    // The voice handle stands for the running playback. If it is unchanged after the second call,
    // the crash was neither cut off nor begun again.
    const auto voice = crash->voice();
    sound->PlayBorderCrash();
    EXPECT_EQ(crash->voice(), voice);
    control->carEvents->Dispatch(CarControl::kGearChangeSound);
    EXPECT_TRUE(sound->SingleSource(CarAudioController::AudioType::Gear)->isPlaying());
}

TEST_F(CarAudioTest, ThePhasesDriveTheKeysAndTheFinishSilencesTheLoops) {
    Build();
    Phase(RacePhase::Steady);
    // No frame is stepped between the event and these checks: handling the phase itself sets the
    // key and the launch pitch.
    EXPECT_EQ(sound->engineSoundKey, CarAudioController::LAUNCH);
    EXPECT_FLOAT_EQ(sound->EngineSource(CarAudioController::LAUNCH)->pitch, 0.5f);
    Phase(RacePhase::Go);
    EXPECT_TRUE(sound->engineRaceSimulation);
    EXPECT_TRUE(sound->tyreRaceSimulation);
    Phase(RacePhase::FinishEndedWin);
    Frames(2);
    for (const char* key : {CarAudioController::IDLE, CarAudioController::LAUNCH, CarAudioController::RACE}) {
        EXPECT_FLOAT_EQ(sound->EngineSource(key)->volume, 0) << key;
        EXPECT_TRUE(sound->EngineSource(key)->isPlaying()) << key << " runs on, silent";
    }
    Phase(RacePhase::AfterFinish);
    EXPECT_FLOAT_EQ(Tire()->volume, 0);
}

TEST_F(CarAudioTest, WithSoundsMutedTheLoopsAreMutedAndNoSquealStarts) {
    // Set before Build so that the sources are created with the setting in force. The engine loops
    // then play with their mute flag on, while the squeal is not started at all.
    GlobalData::GameSettings->MuteSounds = true;
    Build();
    EXPECT_TRUE(sound->EngineSource(CarAudioController::IDLE)->mute);
    Phase(RacePhase::Go);
    control->speed = 1;
    Frames(2);
    EXPECT_FALSE(Tire()->isPlaying());
    EXPECT_TRUE(sound->EngineSource(CarAudioController::RACE)->mute);
}

TEST_F(CarAudioTest, AClipNameThatLeavesTheSoundFolderIsRefusedWithTheCarRowNamed) {
    // The cast writes to the shared configuration row, from which the car's sound takes its clip
    // names, so the edit has to precede Build.
    auto& row = const_cast<CarConfig&>(*ConfigurationsExtensions::GetStockConfiguration(record));
    row.soundIdle = "../Configs/Config";
    Console::Clear();
    Build();
    // The idle source still exists, just without a clip, and the refusal does not keep the other
    // loops from playing.
    EXPECT_EQ(sound->EngineSource(CarAudioController::IDLE)->clip, nullptr);
    EXPECT_FALSE(sound->EngineSource(CarAudioController::IDLE)->isPlaying());
    EXPECT_TRUE(Logged("car row " + row.id + ": clip name '../Configs/Config' refused"));
    EXPECT_TRUE(sound->EngineSource(CarAudioController::LAUNCH)->isPlaying());
}

TEST_F(CarAudioTest, WithoutAnAudioControllerTheCarIsSilent) {
    engine().Destroy(audio->gameObject());
    // The frame completes the removal. Build must come after it, since the set-up leaves out the
    // sound component when there is no controller.
    Frames(1);
    Build();
    EXPECT_EQ(sound, nullptr);
    EXPECT_EQ(ICarSound::Of(*player->gameObject()), nullptr);
}

}  // namespace
