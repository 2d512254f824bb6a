/** @file music_state_test.cpp The music states: snapshots, the menu music, the ambience and the music mute. */
#include <gtest/gtest.h>

#include "audio/audio_fixture.h"

namespace {

// Moves the audio controller through its music states and compares the mixer's snapshot transition
// with the looped sounds left playing. Snapshots change gradually, so the tests read a transition
// just after the switch and call Settle before they check its end. Voice ids carry much of the
// proof: the same id means that a loop went on, a new one that it was restarted. Muting the music
// goes through the MuteAudio setting and takes effect when RefreshMuteState is called.
class MusicStateTest : public testing_support::AudioTest {
protected:
    MusicStateTest() { Clips({AudioController::MAIN_MENU_AUDIO, AudioController::AMBIENCE_AUDIO}); }
    // Null while the menu music is not looping, so tests that go on to read its voice must first
    // be in a state that plays it.
    engine::AudioSource* Menu() const { return audio->Looped(AudioController::MAIN_MENU_AUDIO); }
    bool Ambience() const { return audio->IsPlaying(AudioController::AMBIENCE_AUDIO); }
};

TEST_F(MusicStateTest, EachStateMovesToItsSnapshotOverHalfASecondAndStartsOrStopsItsSounds) {
    struct Step {
        MusicState state;
        const char* snapshot;
        bool ambience;
    };
    // The steps run on one controller, so each starts from what the last one left. Silence follows
    // Race and has the same target, "race", but must stop the ambience that Race kept playing.
    for (const Step& s : {Step{MusicState::RaceLoading, "race_load", true}, Step{MusicState::Race, "race", true},
                          Step{MusicState::Silence, "race", false}, Step{MusicState::Menu, "menu", false}}) {
        SCOPED_TRACE(ToString(s.state));
        audio->SwitchToMusicState(s.state, false);
        EXPECT_EQ(mixer().transition().target, s.snapshot);
        EXPECT_FLOAT_EQ(mixer().transition().seconds, 0.5f);
        // Read before any time passes. It is 0 even for Silence, whose target is already the
        // current snapshot, so each switch begins a new transition.
        EXPECT_FLOAT_EQ(mixer().transition().progress, 0);
        Settle();
        EXPECT_FLOAT_EQ(mixer().transition().progress, 1) << "the move is over after half a second";
        EXPECT_EQ(mixer().transition().current, s.snapshot);
        EXPECT_EQ(audio->musicState(), s.state);
        EXPECT_EQ(Ambience(), s.ambience);
    }
    // Menu is the last step of the loop, so its music is still there to inspect.
    const auto* menu = VoiceOf(Menu());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->group, "menu") << "the menu music is routed to its group";
    EXPECT_TRUE(menu->loop);
    // None changes nothing.
    audio->SwitchToMusicState(MusicState::None, false);
    EXPECT_EQ(mixer().transition().target, "menu");
    EXPECT_NE(Menu(), nullptr);
}

TEST_F(MusicStateTest, TheMenuMusicRestartsOnlyWhenForcedAndTheStateIsLogged) {
    audio->SwitchToMusicState(MusicState::Menu, false);
    engine::AudioSource* first = Menu();
    ASSERT_NE(first, nullptr);
    const auto voice = first->voice();
    audio->SwitchToMusicState(MusicState::Menu, false);
    EXPECT_EQ(Menu()->voice(), voice);
    // The second argument forces the restart. The same state without it, just above, kept the
    // voice.
    audio->SwitchToMusicState(MusicState::Menu, true);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_NE(Menu()->voice(), voice);
    // The old voice must be gone at once, or two copies of the menu music would overlap.
    EXPECT_FALSE(mixer().IsPlaying(voice));
    EXPECT_TRUE(Logged("[Audio] state Menu snapshot menu 0.5 s"));
}

TEST_F(MusicStateTest, MutingTheMusicInTheMenuSwapsInTheAmbienceAndUnmutingRestartsTheMenuMusic) {
    audio->RefreshMuteState();
    audio->SwitchToMusicState(MusicState::Menu, false);
    // Compared twice below: muting must keep this voice, unmuting must replace it.
    const auto menuVoice = Menu()->voice();
    GlobalData::GameSettings->MuteAudio = true;
    audio->RefreshMuteState();
    Settle();
    EXPECT_TRUE(Ambience()) << "the ambience starts at once";
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(Menu()->voice(), menuVoice) << "the menu music goes on, silenced by the mixer";
    // Muting works on the mixer's music level, which drops to -80 and returns to 0, so the source
    // itself need not stop.
    EXPECT_EQ(mixer().GetFloat(AudioController::MUSIC_VOLUME), -80.f);
    const auto ambience = audio->Looped(AudioController::AMBIENCE_AUDIO)->voice();
    GlobalData::GameSettings->MuteAudio = false;
    audio->RefreshMuteState();
    Settle();
    EXPECT_NE(Menu()->voice(), menuVoice) << "unmuting restarts the menu music";
    ASSERT_TRUE(Ambience()) << "and leaves the ambience playing";
    EXPECT_EQ(audio->Looped(AudioController::AMBIENCE_AUDIO)->voice(), ambience);
    EXPECT_EQ(mixer().GetFloat(AudioController::MUSIC_VOLUME), 0.f);
}

TEST_F(MusicStateTest, WithTheMusicMutedTheMenuStartsTheAmbienceInsteadOfTheMusic) {
    // Muted before the menu is entered, so the music is not started at all. When the mute comes
    // later, as in the test above, the music runs on silently.
    GlobalData::GameSettings->MuteAudio = true;
    audio->RefreshMuteState();
    audio->SwitchToMusicState(MusicState::Menu, false);
    Settle();
    EXPECT_TRUE(Ambience());
    EXPECT_EQ(Menu(), nullptr);
}

TEST_F(MusicStateTest, AMenuMusicThatDoesNotLoadStillEntersTheStateWithOneWarning) {
    audio->mainMenuAudioName = "no_menu_music";
    // Clears earlier messages, because the warnings are counted over the whole console log.
    Console::Clear();
    audio->SwitchToMusicState(MusicState::Menu, false);
    // Forced, so the controller has reason to try the missing clip again, yet the count at the end
    // must still be one.
    audio->SwitchToMusicState(MusicState::Menu, true);
    EXPECT_EQ(audio->musicState(), MusicState::Menu);
    EXPECT_EQ(audio->Looped("no_menu_music"), nullptr);
    EXPECT_TRUE(mixer().voices().empty()) << "nothing is routed to the menu group";
    int warnings = 0;
    for (const auto& e : Console::GetFullConsoleLog()) warnings += e.Text.find("Sounds/no_menu_music") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

}  // namespace
