/** @file audio_controller_test.cpp Clips played by name: loops by name, one-shots, mute rules and the sound log. */
#include <gtest/gtest.h>

#include "audio/audio_fixture.h"
#include "ui/ui_sound.h"

namespace {

// Drives the controller by clip name and judges the outcome from outside: by the source returned,
// by the mixer's voices counted under their clip label, and by the log lines the fixture records.
// A loop is known by its name, while a one-shot is seen through oneShotCount and the mixer.
// Asynchronous starts need Settle before their effect, or its absence, can be judged. Muting is
// done by changing GlobalData::GameSettings, which the fixture creates anew for each test.
class AudioControllerTest : public testing_support::AudioTest {
protected:
    // The clips keep the default length 0, so a one-shot is over on the next frame unless the test
    // sets a length itself. Loops run on regardless.
    AudioControllerTest() { Clips({"UI/4090", "UI/2774", "surround1", "jingle_win"}); }
};

TEST_F(AudioControllerTest, ALoopedNameHasOneSourceAndASecondStartChangesNothing) {
    engine::AudioSource* first = audio->StartPlay(true, "surround1", true, 0.4f);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(&first->gameObject(), &audio->gameObject()) << "sources live on the controller's object";
    EXPECT_EQ(audio->StartPlay(true, "surround1", true, 0.9f), first);
    // The asynchronous path has to notice the running loop as well. Settle steps 10 frames of 0.05
    // s, so a second voice would show in the count below.
    audio->StartPlayAsync(true, "surround1", true, 1);
    Settle();
    EXPECT_EQ(Voices("surround1"), 1);
    EXPECT_FLOAT_EQ(first->volume, 0.4f) << "the second volume is ignored";
    EXPECT_TRUE(audio->IsPlaying("surround1"));
    const auto* voice = VoiceOf(first);
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->group, "sounds");
    EXPECT_TRUE(voice->loop);
    EXPECT_TRUE(voice->ignoreListenerPause);
    EXPECT_EQ(voice->owner, first);
    audio->SetVolume("surround1", 0.7f);
    EXPECT_FLOAT_EQ(VoiceOf(first)->volume, 0.7f);
    audio->StopPlay("surround1");
    EXPECT_FALSE(audio->IsPlaying("surround1"));
    EXPECT_EQ(Voices("surround1"), 0);
}

TEST_F(AudioControllerTest, OneShotsAreNeverLoopedNamesAndEndWithTheirClip) {
    // The length goes onto the registered clip before the start, which lets the jingle outlast the
    // single frame below: two one-shots become one.
    engine().resources().Load<engine::AudioClip>("Sounds/jingle_win")->length = 1;
    engine::AudioSource* jingle = audio->StartPlay(true, "jingle_win", false, 1);
    ASSERT_NE(jingle, nullptr);
    EXPECT_FALSE(audio->IsPlaying("jingle_win")) << "one-shots never count";
    audio->SetVolume("jingle_win", 0.2f);
    EXPECT_FLOAT_EQ(jingle->volume, 1) << "SetVolume on a one-shot name does nothing";
    // A clip of length 0 (its header did not read) ends on the next frame.
    audio->StartPlay(true, "UI/4090", false, 1);
    EXPECT_EQ(audio->oneShotCount(), 2u);
    Frames(1);
    EXPECT_EQ(audio->oneShotCount(), 1u);
    Frames(40, 0.05f);
    EXPECT_EQ(audio->oneShotCount(), 0u);
    EXPECT_EQ(Voices("jingle_win"), 0);
}

TEST_F(AudioControllerTest, StopAllLeavesOneShotsAndCleanSoundsLeavesLoops) {
    engine().resources().Load<engine::AudioClip>("Sounds/UI/4090")->length = 5;
    audio->StartPlay(true, "surround1", true, 1);
    // Five starts of one name give five voices, since one-shots are not merged by name as loops
    // are. No frame is stepped in this test, so the counts change through the calls alone.
    for (int i = 0; i < 5; ++i) audio->StartPlay(true, "UI/4090", false, 1);
    audio->StopAll();
    EXPECT_FALSE(audio->IsPlaying("surround1"));
    EXPECT_EQ(Voices("UI/4090"), 5) << "one-shots play on";
    audio->StartPlay(true, "surround1", true, 1);
    audio->CleanSounds();
    EXPECT_EQ(audio->oneShotCount(), 0u);
    EXPECT_EQ(Voices("UI/4090"), 0);
    EXPECT_TRUE(audio->IsPlaying("surround1"));
}

TEST_F(AudioControllerTest, MutedSoundsSkipOneShotsButLoopsStartAndMutedMusicSkipsMusicOneShots) {
    GlobalData::GameSettings->MuteSounds = true;
    audio->RefreshMuteState();
    EXPECT_EQ(audio->StartPlay(true, "UI/4090", false, 1), nullptr);
    audio->StartPlayAsync(true, "jingle_win", false, 1);
    EXPECT_NE(audio->StartPlay(true, "surround1", true, 1), nullptr);
    EXPECT_NE(audio->StartPlay(false, "UI/2774", false, 1), nullptr) << "music is muted by its own flag";
    // RefreshMuteState is not called after this change, yet the next start is refused: StartPlay
    // goes by the flag in the settings, not by the mixer volume.
    GlobalData::GameSettings->MuteAudio = true;
    EXPECT_EQ(audio->StartPlay(false, "jingle_win", false, 1), nullptr);
    Settle();
    EXPECT_EQ(Voices("UI/4090") + Voices("jingle_win"), 0);
    EXPECT_EQ(mixer().GetFloat(AudioController::SOUNDS_VOLUME), -80.f);
    EXPECT_EQ(LogCount("mixer volume_sounds -80 dB"), 1);
}

TEST_F(AudioControllerTest, MuteFlagsSetTheMixerVolumes) {
    struct Case {
        bool muteAudio, muteSounds;
        float music, sounds;
    };
    // The mixed pairs show that each flag moves its own volume alone: {true, false} gives music
    // -80 and sounds 0.
    for (const Case& c : {Case{false, false, 0, 0}, Case{true, false, -80, 0}, Case{false, true, 0, -80}, Case{true, true, -80, -80}}) {
        GlobalData::GameSettings->MuteAudio = c.muteAudio;
        GlobalData::GameSettings->MuteSounds = c.muteSounds;
        audio->RefreshMuteState();
        EXPECT_EQ(mixer().GetFloat(AudioController::MUSIC_VOLUME), c.music);
        EXPECT_EQ(mixer().GetFloat(AudioController::SOUNDS_VOLUME), c.sounds);
    }
}

TEST_F(AudioControllerTest, NothingPlaysBeforeTheSettingsAndAMissingOrUnsafeClipWarnsOncePerName) {
    GlobalData::GameSettings.reset();
    EXPECT_EQ(audio->StartPlay(true, "surround1", true, 1), nullptr);
    audio->StartPlayAsync(true, "UI/4090", false, 1);
    GlobalData::GameSettings = std::make_shared<GameSettings>();
    Console::Clear();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(audio->StartPlay(true, "UI/none", false, 1), nullptr);
        audio->StartPlayAsync(true, "../../etc/passwd", false, 1);
    }
    Settle();
    EXPECT_EQ(mixer().playCount(), 0);
    int warnings = 0;
    for (const auto& e : Console::GetFullConsoleLog()) warnings += e.Text.find("Sounds/UI/none") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(AudioControllerTest, ALateAsynchronousStartOfANameAlreadyLoopingIsDropped) {
    // The direct call claims the name before this load has come back, so on its return the load
    // must find the loop and give up; otherwise surround1 would have two voices.
    audio->StartPlayAsync(true, "surround1", true, 1);
    engine::AudioSource* first = audio->StartPlay(true, "surround1", true, 1);
    Settle();
    EXPECT_EQ(audio->Looped("surround1"), first);
    EXPECT_EQ(Voices("surround1"), 1);
}

TEST_F(AudioControllerTest, TheSoundLogHasOneLinePerStartAndStopAndTheDialogSoundsPlayThroughIt) {
    UiSound::Play("UI/4090");
    // By the end of these frames the sound has started and, at length 0, ended as well, which puts
    // both its start and its stop line in the log.
    Settle();
    EXPECT_EQ(LogCount("start UI/4090 sounds once vol 1.00 pitch 1.00"), 1);
    audio->StartPlay(true, "surround1", true, 1);
    audio->SetVolume("surround1", 0.3f);
    audio->StopAll();
    EXPECT_EQ(LogCount("stop UI/4090 sounds"), 1) << "a clip of length 0 ends on the next frame";
    EXPECT_EQ(LogCount("start surround1 sounds loop"), 1);
    EXPECT_TRUE(Logged("[Audio] stop all loops"));
    EXPECT_EQ(LogCount("stop surround1 sounds"), 1);
    EXPECT_EQ(LogCount("vol 0.30"), 0) << "volume changes are not logged";
    // The same lines reach the in-game log on its own channel.
    int channel = 0;
    for (const auto& e : Console::GetFullConsoleLog()) channel += e.Channel == ConsoleChannelType::Audio;
    // Two starts and two stops give the 4 lines, as the fixture's sink hands each mixer line on to
    // AudioController::LogLine. The controller's own lines may add to them, hence a lower bound.
    EXPECT_GE(channel, 4);
}

TEST_F(AudioControllerTest, TheListenerIsTheControllersOwnAndCanBeSwitched) {
    EXPECT_NE(audio->gameObject().GetComponent<engine::AudioListener>(), nullptr);
    EXPECT_TRUE(audio->AudioListenerActive());
    audio->AudioListenerSetActive(false);
    EXPECT_FALSE(audio->AudioListenerActive());
    audio->AudioListenerSetActive(true);
    EXPECT_TRUE(audio->AudioListenerActive());
}

}  // namespace
