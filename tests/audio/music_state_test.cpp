/** @file music_state_test.cpp The music states and the one-shot sounds of the audio controller. */
#include <gtest/gtest.h>

#include "app/game_settings.h"
#include "audio/audio_controller.h"
#include "common/globals_fixture.h"

namespace {

class MusicStateTest : public testing_support::GlobalsTest {
protected:
    MusicStateTest() {
        GlobalData::GameSettings = std::make_shared<GameSettings>();
        audio = &engine().CreateObject("Audio").AddComponent<AudioController>();
        for (const char* id : {AudioController::MAIN_MENU_AUDIO, AudioController::AMBIENCE_AUDIO, "jingle_win", "UI/4090"}) {
            auto clip = std::make_shared<engine::AudioClip>();
            clip->name = id;
            engine().resources().Register(std::string("Sounds/") + id, clip);
        }
    }
    void Settle() { Frames(10, 0.05f); }
    bool Ambience() const { return audio->loopedSounds().count(AudioController::AMBIENCE_AUDIO) == 1; }
    AudioController* audio;
};

TEST_F(MusicStateTest, EachStateMovesToItsSnapshotAndStartsOrStopsItsSounds) {
    struct Step {
        MusicState state;
        const char* snapshot;
        bool ambience;
    };
    for (const Step& s : {Step{MusicState::RaceLoading, "race_load", true}, Step{MusicState::Race, "race", true},
                          Step{MusicState::Silence, "race", false}, Step{MusicState::Menu, "menu", false}}) {
        SCOPED_TRACE(static_cast<int>(s.state));
        audio->SwitchToMusicState(s.state, false);
        Settle();
        EXPECT_EQ(audio->musicState(), s.state);
        EXPECT_EQ(audio->lastSnapshot().name, s.snapshot);
        EXPECT_FLOAT_EQ(audio->lastSnapshot().seconds, 0.5f);
        EXPECT_EQ(Ambience(), s.ambience);
    }
    EXPECT_EQ(audio->currentMusicId(), AudioController::MAIN_MENU_AUDIO);
    EXPECT_EQ(audio->currentMusicGroup(), AudioController::MENU_GROUP);
}

TEST_F(MusicStateTest, TheMenuMusicRestartsOnlyWhenForced) {
    audio->SwitchToMusicState(MusicState::Menu, false);
    const auto first = audio->currentMusic();
    ASSERT_NE(first, 0u);
    audio->SwitchToMusicState(MusicState::Menu, false);
    EXPECT_EQ(audio->currentMusic(), first);
    audio->SwitchToMusicState(MusicState::Menu, true);
    EXPECT_NE(audio->currentMusic(), first);
    EXPECT_FALSE(engine().audio().IsPlaying(first));
}

TEST_F(MusicStateTest, WithTheMusicMutedTheMenuPlaysTheAmbienceAndAFlipSwapsThem) {
    GlobalData::GameSettings->MuteAudio = true;
    audio->RefreshMuteState();
    audio->SwitchToMusicState(MusicState::Menu, false);
    Settle();
    EXPECT_TRUE(Ambience());
    EXPECT_EQ(audio->currentMusic(), 0u);

    GlobalData::GameSettings->MuteAudio = false;
    audio->RefreshMuteState();
    Settle();
    const auto menu = audio->currentMusic();
    EXPECT_EQ(audio->currentMusicId(), AudioController::MAIN_MENU_AUDIO);
    EXPECT_TRUE(Ambience()) << "unmuting leaves the ambience playing";

    const auto ambience = audio->loopedSounds().at(AudioController::AMBIENCE_AUDIO);
    GlobalData::GameSettings->MuteAudio = true;
    audio->RefreshMuteState();
    Settle();
    EXPECT_EQ(audio->currentMusic(), menu) << "the menu music goes on, silenced by the mixer";
    EXPECT_NE(audio->loopedSounds().at(AudioController::AMBIENCE_AUDIO), ambience) << "the ambience restarts";
    EXPECT_EQ(engine().audio().GetFloat(AudioController::MUSIC_VOLUME), AudioController::MUTED_DB);
}

TEST_F(MusicStateTest, OneShotsEndWithTheirClipOrWhenCleanedAndLoopsOutliveBoth) {
    engine().resources().Load<engine::AudioClip>("Sounds/jingle_win")->length = 1;
    audio->StartPlay(true, AudioController::AMBIENCE_AUDIO, true, 1);
    audio->StartPlay(true, "jingle_win", false, 1);
    for (int i = 0; i < 5; ++i) audio->StartPlay(true, "UI/4090", false, 1);
    EXPECT_EQ(audio->oneShotCount(), 6u);
    audio->StopAll();
    EXPECT_EQ(audio->oneShotCount(), 6u) << "StopAll leaves the one-shots";

    audio->StartPlay(true, AudioController::AMBIENCE_AUDIO, true, 1);
    Frames(40, 0.05f);
    EXPECT_EQ(audio->oneShotCount(), 5u) << "the one-second jingle has ended";
    audio->CleanSounds();
    EXPECT_EQ(audio->oneShotCount(), 0u);
    ASSERT_EQ(engine().audio().voices().size(), 1u);
    EXPECT_TRUE(engine().audio().voices()[0].loop);
}

}  // namespace
