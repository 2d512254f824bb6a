/** @file race_audio_test.cpp Looped sounds, music states, the race ambience and the car sound's distances. */
#include <gtest/gtest.h>

#include "app/game_settings.h"
#include "audio/audio_controller.h"
#include "audio/audio_controller_behaviour_race.h"
#include "audio/car_audio_controller.h"
#include "car/drive/car_control.h"
#include "common/globals_fixture.h"
#include "race/screens/camera/race_camera.h"

namespace {

class RaceAudioTest : public testing_support::GlobalsTest {
protected:
    RaceAudioTest() {
        GlobalData::GameSettings = std::make_shared<GameSettings>();
        audio = &engine().CreateObject("Audio").AddComponent<AudioController>();
        for (const char* id : {"launch_wait", "jingle_win", AudioControllerBehaviourRace::kLoopId}) {
            auto clip = std::make_shared<engine::AudioClip>();
            clip->name = id;
            engine().resources().Register(std::string("Sounds/") + id, clip);
        }
    }
    engine::AudioMixer& mixer() { return engine().audio(); }
    AudioController* audio;
};

TEST_F(RaceAudioTest, ALoopPlaysOnceWhicheverWayItIsStartedAndStopsByIdOrAll) {
    audio->StartPlay(true, "launch_wait", true, 1);
    audio->StartPlay(true, "launch_wait", true, 1);
    audio->StartPlayAsync(true, "launch_wait", true, 1);
    Frames(10, 0.05f);
    EXPECT_EQ(mixer().voices().size(), 1u);
    audio->StartPlay(true, "jingle_win", false, 1);
    audio->StartPlay(true, "jingle_win", false, 1);
    EXPECT_EQ(mixer().voices().size(), 3u) << "one-shots are not kept in the table";
    audio->StopPlay("launch_wait");
    EXPECT_EQ(audio->loopedSounds().count("launch_wait"), 0u);
    audio->StartPlay(true, "launch_wait", true, 1);
    audio->StopAll();
    EXPECT_TRUE(audio->loopedSounds().empty());
    EXPECT_EQ(mixer().voices().size(), 2u);
}

TEST_F(RaceAudioTest, TheRaceMusicStateMovesToTheRaceSnapshotOnceUnlessForced) {
    audio->SwitchToMusicState(MusicState::Race);
    EXPECT_EQ(audio->lastSnapshot().name, "race");
    EXPECT_FLOAT_EQ(audio->lastSnapshot().seconds, 0.5f);
    audio->SwitchToMusicState(MusicState::RaceLoading);
    EXPECT_EQ(audio->musicState(), MusicState::RaceLoading);
    EXPECT_EQ(static_cast<int>(MusicState::RaceLoading), 2);
    EXPECT_EQ(static_cast<int>(MusicState::Race), 3);
}

TEST_F(RaceAudioTest, TheAmbienceFollowsTheCarSpeedUntilStopped) {
    auto& control = engine().CreateObject("Car").AddComponent<CarControl>();
    CarParams params;
    params.speedMax = 50;
    control.SetParams(params);
    control.isCalcPhysics = false;
    ASSERT_NE(AudioControllerBehaviourRace::Create(control), nullptr);
    control.speed = 25;
    Frames(1);
    const auto voice = audio->loopedSounds().at(AudioControllerBehaviourRace::kLoopId);
    for (const auto& v : mixer().voices())
        if (v.id == voice) EXPECT_FLOAT_EQ(v.volume, 0.5f);
    AudioControllerBehaviourRace::Stop();
    Frames(1);
    EXPECT_TRUE(mixer().voices().empty());
    EXPECT_EQ(audio->gameObject().GetComponent<AudioControllerBehaviourRace>(), nullptr);
}

TEST_F(RaceAudioTest, TheCarSoundTakesTheCameraDistances) {
    auto config = std::make_shared<RaceCameraConfigAsset>();
    auto& camera = engine().CreateObject("MainCamera").AddComponent<RaceCamera>(config);
    camera.raceSettings->minDistance = 3;
    camera.raceSettings->maxDistance = 40;
    auto& sound = engine().CreateObject("CarSound").AddComponent<CarAudioController>();
    Frames(1);
    EXPECT_FLOAT_EQ(sound.minDistance, 3);
    EXPECT_FLOAT_EQ(sound.maxDistance, 40);
    sound.SetTachometerNormalize(1.7f);
    EXPECT_FLOAT_EQ(sound.tachometerNormalize(), 1);
}

}  // namespace
