/** @file audio_controller_test.cpp Mute state on the mixer and clips played by identifier. */
#include <gtest/gtest.h>

#include "app/game_settings.h"
#include "audio/audio_controller.h"
#include "common/globals_fixture.h"
#include "ui/ui_sound.h"

namespace {

using testing_support::GlobalsTest;

class AudioControllerTest : public GlobalsTest {
protected:
    AudioControllerTest() {
        GlobalData::GameSettings = std::make_shared<GameSettings>();
        audio = &engine().CreateObject("Audio").AddComponent<AudioController>();
        for (const char* id : {"UI/4090", "Music/Menu"}) {
            auto clip = std::make_shared<engine::AudioClip>();
            clip->name = id;
            engine().resources().Register(std::string("Sounds/") + id, clip);
        }
    }
    engine::AudioMixer& mixer() { return engine().audio(); }
    /// Long enough for an asynchronous load to come back.
    void Settle() { Frames(10, 0.05f); }
    int Playing(const std::string& group) {
        int n = 0;
        for (const auto& v : mixer().voices()) n += v.group == group;
        return n;
    }

    AudioController* audio;
};

TEST_F(AudioControllerTest, PlaysAClipByIdentifierOnALaterFrame) {
    audio->StartPlayAsync(true, "UI/4090", false, 1);
    EXPECT_EQ(mixer().playCount(), 0);  // the load does not block
    Settle();
    ASSERT_EQ(Playing(AudioController::SOUNDS_GROUP), 1);
    EXPECT_EQ(mixer().voices()[0].clip->name, "UI/4090");
}

TEST_F(AudioControllerTest, AMissingOrUnsafeClipPlaysNothing) {
    for (const char* id : {"UI/none", "../../etc/passwd", ""}) audio->StartPlayAsync(true, id, false, 1);
    Settle();
    EXPECT_EQ(mixer().playCount(), 0);
}

TEST_F(AudioControllerTest, MutedSoundsSkipOneShotsButNotLoops) {
    GlobalData::GameSettings->MuteSounds = true;
    audio->StartPlayAsync(true, "UI/4090", false, 1);
    audio->StartPlayAsync(true, "UI/4090", true, 0.5f);
    Settle();
    ASSERT_EQ(mixer().voices().size(), 1u);
    EXPECT_TRUE(mixer().voices()[0].loop);
}

TEST_F(AudioControllerTest, MuteFlagsSetTheVolumesAndAFlippedMusicMuteRestartsTheMusic) {
    audio->StartPlayAsync(false, "Music/Menu", true, 1);
    Settle();
    const auto first = audio->currentMusic();
    ASSERT_NE(first, 0u);

    audio->RefreshMuteState();  // nothing changed: the music plays on
    EXPECT_EQ(audio->currentMusic(), first);
    EXPECT_EQ(mixer().GetFloat(AudioController::MUSIC_VOLUME), 0.f);

    GlobalData::GameSettings->MuteAudio = true;
    audio->RefreshMuteState();
    EXPECT_EQ(mixer().GetFloat(AudioController::MUSIC_VOLUME), -80.f);
    EXPECT_EQ(mixer().GetFloat(AudioController::SOUNDS_VOLUME), 0.f);
    const auto second = audio->currentMusic();
    EXPECT_NE(second, first);
    EXPECT_FALSE(mixer().IsPlaying(first));
    EXPECT_EQ(Playing(AudioController::MUSIC_GROUP), 1);

    audio->RefreshMuteState();
    EXPECT_EQ(audio->currentMusic(), second);
}

TEST_F(AudioControllerTest, PlaysTheOpeningSoundsOfDialogs) {
    UiSound::Play("UI/4090");
    Settle();
    ASSERT_EQ(Playing(AudioController::SOUNDS_GROUP), 1);
    EXPECT_FALSE(mixer().voices()[0].loop);
}

}  // namespace
