/** @file race_audio_test.cpp The speed ambience of races and free rides, and the start-lights tachometer's revs. */
#include <gtest/gtest.h>

#include "audio/audio_controller_behaviour_race.h"
#include "audio/audio_fixture.h"
#include "audio/car_audio_controller.h"
#include "car/drive/car_control.h"

namespace {

// Runs the wind loop that follows a car's speed, and the rev value kept by the car sound
// component. AudioControllerBehaviourRace is reached through static calls: Create hands back a
// single behaviour even for a second car, and Stop removes it together with its loop. Each change
// is followed by a frame, in which volumes are updated and destroyed objects disappear.
class RaceAudioTest : public testing_support::AudioTest {
protected:
    RaceAudioTest() { Clips({"wind"}); }
};

TEST_F(RaceAudioTest, TheWindFollowsTheCarSpeedUpToTheBehavioursTopSpeed) {
    auto& control = engine().CreateObject("Car").AddComponent<CarControl>();
    // Turns off the car's own physics calculation, so the speed stays as the test writes it.
    control.isCalcPhysics = false;
    AudioControllerBehaviourRace* behaviour = AudioControllerBehaviourRace::Create(control);
    ASSERT_NE(behaviour, nullptr);
    EXPECT_FLOAT_EQ(behaviour->maxSpeed, 100);
    // Volume is the speed divided by the top speed of 100 and held at 1: 50 gives 0.5, and 150
    // would give 1.5 but gives 1.
    for (const auto& [speed, volume] : {std::pair{0.f, 0.f}, std::pair{50.f, 0.5f}, std::pair{150.f, 1.f}}) {
        control.speed = speed;
        Frames(1);
        ASSERT_NE(audio->Looped("wind"), nullptr);
        EXPECT_FLOAT_EQ(VoiceOf(audio->Looped("wind"))->volume, volume) << speed;
    }
    // A second start follows the new car with the one behaviour and the one loop.
    auto& other = engine().CreateObject("Other").AddComponent<CarControl>();
    other.isCalcPhysics = false;
    EXPECT_EQ(AudioControllerBehaviourRace::Create(other), behaviour);
    EXPECT_EQ(Voices("wind"), 1);
    AudioControllerBehaviourRace::Stop();
    Frames(1);
    EXPECT_EQ(Voices("wind"), 0);
    EXPECT_EQ(engine().FindObjectOfType<AudioControllerBehaviourRace>(), nullptr);
}

TEST_F(RaceAudioTest, StopWithoutAnAudioControllerStillRemovesTheBehaviour) {
    auto& control = engine().CreateObject("Car").AddComponent<CarControl>();
    control.isCalcPhysics = false;
    ASSERT_NE(AudioControllerBehaviourRace::Create(control), nullptr);
    // Destroys the component before Stop is called, so Stop has no controller to stop the loop on
    // and must still remove the behaviour.
    engine().Destroy(*audio);
    Frames(1);
    AudioControllerBehaviourRace::Stop();
    Frames(1);
    EXPECT_EQ(engine().FindObjectOfType<AudioControllerBehaviourRace>(), nullptr);
}

TEST_F(RaceAudioTest, TheTachometerRevsAreKeptWithinZeroToOne) {
    auto& sound = engine().CreateObject("CarSound").AddComponent<CarAudioController>();
    // NaN needs its own case: its comparisons with 0 and 1 are both false, so a plain clamp would
    // pass it through. It must become 0.
    for (const auto& [in, kept] : {std::pair{1.7f, 1.f}, std::pair{-1.f, 0.f}, std::pair{0.4f, 0.4f}, std::pair{NAN, 0.f}}) {
        sound.SetTachometerNormalize(in);
        EXPECT_FLOAT_EQ(sound.tachometerNormalize(), kept);
    }
}

}  // namespace
