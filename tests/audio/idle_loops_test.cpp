/** @file idle_loops_test.cpp The engine idles of the menu scene: playing, pausing and the mute rule. */
#include <gtest/gtest.h>

#include "audio/audio_controller_idle_loops.h"
#include "audio/audio_fixture.h"

namespace {

// Adds idle controllers to fresh scene objects and reads back the audio source that each one made
// and the mixer voice behind it. Two switches act on a loop: the IsEnabled flag, which PlaySounds
// consults for the garage, and SetEnabled, which pauses and resumes. The global MuteSounds setting
// works across both, so the tests change it at chosen moments.
class IdleLoopsTest : public testing_support::AudioTest {
protected:
    IdleLoopsTest() { Clips({"V8A_idle"}, 2); }
    template <typename T>
    T& Loop() {
        return engine().CreateObject("Place").AddComponent<T>();
    }
};

TEST_F(IdleLoopsTest, TheGarageLoopPlaysOnlyWhenEnabledAndAPauseResumesWhereItWas) {
    auto& garage = Loop<AudioControllerGarage>();
    ASSERT_NE(garage.source(), nullptr);
    EXPECT_EQ(garage.source()->clip->name, "V8A_idle");
    EXPECT_TRUE(garage.source()->loop);
    garage.PlaySounds();
    EXPECT_FALSE(garage.source()->isPlaying()) << "not enabled: paused, not played";
    garage.IsEnabled = true;
    garage.PlaySounds();
    ASSERT_TRUE(garage.source()->isPlaying());
    // Kept before the pause, because an equal voice afterwards is what tells a resume from a
    // restart.
    const auto voice = garage.source()->voice();
    garage.SetEnabled(false);
    EXPECT_TRUE(VoiceOf(garage.source())->paused);
    garage.SetEnabled(true);
    EXPECT_EQ(garage.source()->voice(), voice) << "enabling resumes the same voice";
    EXPECT_FALSE(VoiceOf(garage.source())->paused);
    // The count covers the whole test, so the earlier PlaySounds on a loop that had not started
    // logged no pause.
    EXPECT_EQ(LogCount("pause V8A_idle"), 1);
    EXPECT_EQ(LogCount("resume V8A_idle"), 1);
    EXPECT_EQ(AudioControllerGarage::Instance(), &garage);
}

TEST_F(IdleLoopsTest, TheTestDriveLoopPlaysRegardlessUnlessSoundsAreMuted) {
    auto& drive = Loop<AudioControllerTestdriveCar>();
    EXPECT_TRUE(drive.source()->isPlaying()) << "enabling plays it";
    // The loop plays although this check says no, so the flag is not what lets it run.
    EXPECT_FALSE(drive.CheckEnablePlay());
    drive.IsEnabled = true;
    drive.SetEnabled(false);
    EXPECT_FALSE(drive.IsEnabled) << "disabling clears the flag";
    // Set while the loop is paused: with sounds on, the next enable could resume it.
    GlobalData::GameSettings->MuteSounds = true;
    drive.SetEnabled(true);
    EXPECT_TRUE(VoiceOf(drive.source())->paused) << "with sounds muted PlaySounds changes nothing";
}

TEST_F(IdleLoopsTest, ALoopMadeWhileSoundsWereMutedStaysMutedAfterUnmuting) {
    // Must come before the component is made, since the source takes its mute at creation and the
    // later unmuting does not reach it.
    GlobalData::GameSettings->MuteSounds = true;
    auto& claim = Loop<AudioControllerClaim>();
    GlobalData::GameSettings->MuteSounds = false;
    claim.IsEnabled = true;
    claim.PlaySounds();
    ASSERT_TRUE(claim.source()->isPlaying());
    EXPECT_TRUE(VoiceOf(claim.source())->mute);
    auto& eventCar = Loop<AudioControllerEventCar>();
    eventCar.IsEnabled = true;
    eventCar.PlaySounds();
    EXPECT_TRUE(eventCar.source()->isPlaying());
    eventCar.SetEnabled(false);
    EXPECT_FALSE(eventCar.IsEnabled);
}

}  // namespace
