/** @file car_audio_mixer_test.cpp The layered engine sound, its sound-set file, and the audition mixer's gearbox and rpm. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio_fixture.h"
#include "audio/car_audio_mixer.h"
#include "audio/car_engine_sound.h"
#include "engine/time.h"

namespace {

// Tests the layered engine sound at two levels: a set read from JSON and recalculated for a given
// rpm, and the mixer that works out rpm and gear over the frames and passes the rpm on to the set.
// Mixer() prepares both, after which a test picks a motion with ToStand, ToForward, ToBackward or
// Stop and steps frames of kStep seconds.
constexpr float kStep = 1.0f / 30;
// A curve's time runs from 0 at minimumRPM to 1 at maximumRPM, so mixer_mid at 5500 is at (5500 -
// 3000) / 5000 = 0.5. The ranges overlap, so neighbouring layers can sound together.
constexpr const char* kSet = R"({"sounds": [
  {"soundName": "mixer_low", "minimumRPM": 1000, "naturalRPM": 2000, "maximumRPM": 5000,
   "volumeByRPM": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]}},
  {"soundName": "mixer_mid", "minimumRPM": 3000, "naturalRPM": 4000, "maximumRPM": 8000,
   "volumeByRPM": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}},
  {"soundName": "mixer_high", "minimumRPM": 6000, "naturalRPM": 7000, "maximumRPM": 9000,
   "volumeByRPM": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}}]})";

class CarAudioMixerTest : public testing_support::AudioTest {
protected:
    CarAudioMixerTest() {
        engine::Time::SetFixedDeltaTime(kStep);
        Clips({"mixer_low", "mixer_mid", "mixer_high"}, 2);
    }
    CarAudioMixer& Mixer() {
        std::vector<std::string> errors;
        auto asset = std::make_shared<CarEngineSoundsAsset>(CarEngineSoundsAsset::Read(kSet, "set.json", errors));
        EXPECT_TRUE(errors.empty());
        auto& object = engine().CreateObject("Mixer");
        auto& mixer = object.AddComponent<CarAudioMixer>();
        mixer.asset = asset;
        CarParams params;
        params.transmission.gears = {{0, 10, 5, 0}, {8, 20, 4, 0}, {18, 30, 3, 0}, {28, 40, 2, 0}};
        params.gearboxTime = 0.5f;
        params.grip = 1;
        params.maxBraking = 10;
        mixer.carParams = params;
        // The asset and the car parameters go in after AddComponent but before this first frame,
        // so that the mixer starts with them in place.
        Frames(1, kStep);
        return mixer;
    }
};

TEST_F(CarAudioMixerTest, ALayerPlaysAtRpmOverNaturalRpmWithTheVolumeOfItsCurve) {
    CarAudioMixer& mixer = Mixer();
    ASSERT_EQ(mixer.asset->sounds.size(), 3u);
    // 8000 rpm is twice mixer_mid's natural 4000, hence pitch 2, and the end of its range, hence
    // volume 1.
    mixer.asset->Recalculate(8000);
    const CarEngineSound& mid = mixer.asset->sounds[1];
    ASSERT_NE(mid.Source.Get(), nullptr);
    EXPECT_FLOAT_EQ(mid.Source->pitch, 2);
    EXPECT_FLOAT_EQ(mid.Source->volume, 1);
    mixer.asset->Recalculate(5500);
    EXPECT_FLOAT_EQ(mid.Source->volume, 0.5f);
    EXPECT_TRUE(mid.Source->loop);
    EXPECT_FALSE(mid.Source->isPlaying()) << "the mixer starts its set without playing";
    mixer.Play();
    EXPECT_TRUE(mid.Source->isPlaying());
}

TEST_F(CarAudioMixerTest, StandingKeepsTheRpmButStillUpdatesTheLayers) {
    CarAudioMixer& mixer = Mixer();
    mixer.Play();
    mixer.ToStand();
    // Standing leaves this value alone, and the layers still follow it: mixer_low goes to 3000 /
    // 2000 = 1.5.
    mixer.RPM = 3000;
    Frames(3, kStep);
    EXPECT_FLOAT_EQ(mixer.RPM, 3000);
    EXPECT_FLOAT_EQ(mixer.asset->sounds[0].Source->pitch, 1.5f);
}

TEST_F(CarAudioMixerTest, ForwardShiftsUpWithATimerAndStopFallsAGearAStep) {
    CarAudioMixer& mixer = Mixer();
    mixer.Play();
    mixer.ToForward();
    // The loop ends on the very step that enters gear 3, so the shift timer is caught while still
    // running. The limit of 600 steps, 20 s, keeps a mixer that does not shift from hanging the
    // test.
    for (int i = 0; i < 600 && mixer.currentGearIndex < 3; ++i) Frames(1, kStep);
    ASSERT_EQ(mixer.currentGearIndex, 3);
    EXPECT_GT(mixer.gearChangeTimeout, 0) << "an up-shift starts the shift timer";
    EXPECT_GE(mixer.RPM, CarAudioMixer::GEAR_RPM_SOUND_MIN[3]);
    // One second is twice gearboxTime, enough for the timer to run out; otherwise the down-shift
    // checks could see what is left of this up-shift.
    for (int i = 0; i < 30; ++i) Frames(1, kStep);
    mixer.Stop();
    EXPECT_FLOAT_EQ(mixer.speed, 0);
    for (int gear = 2; gear >= 0; --gear) {
        Frames(1, kStep);
        EXPECT_EQ(mixer.currentGearIndex, gear);
        EXPECT_LE(mixer.gearChangeTimeout, 0) << "a down-shift starts no timer";
    }
}

TEST_F(CarAudioMixerTest, BrakingBackwardEasesTheRpmToTheGearsBottom) {
    CarAudioMixer& mixer = Mixer();
    mixer.Play();
    mixer.currentGearIndex = 1;
    mixer.speed = 15;
    // Speed 15 lies inside gear 1 and the rpm starts above that gear's bottom, so one step has to
    // lower it part of the way without a jump.
    mixer.RPM = 6800;
    mixer.ToBackward();
    Frames(1, kStep);
    EXPECT_LT(mixer.RPM, 6800);
    EXPECT_GT(mixer.RPM, CarAudioMixer::GEAR_RPM_SOUND_MIN[1]);
    for (int i = 0; i < 30; ++i) Frames(1, kStep);
    EXPECT_EQ(mixer.currentGearIndex, 0) << "below the gear's lowest speed it shifts down";
}

TEST_F(CarAudioMixerTest, UnfitLayersStaySilentAndAnUnreadableFileGivesNone) {
    std::vector<std::string> errors;
    // A natural rpm of 0 gives the pitch nothing to divide by, equal minimum and maximum leave the
    // curve no range, and 7 is no object at all. Each entry stays in the set as a silent layer, so
    // the count remains 3, and each adds one error.
    auto set = CarEngineSoundsAsset::Read(R"({"sounds": [{"soundName": "mixer_low", "naturalRPM": 0, "maximumRPM": 2},
        {"soundName": "mixer_mid", "naturalRPM": 1000, "minimumRPM": 5000, "maximumRPM": 5000}, 7]})", "v8.json", errors);
    ASSERT_EQ(set.sounds.size(), 3u);
    for (const auto& sound : set.sounds) EXPECT_TRUE(sound.silent);
    ASSERT_EQ(errors.size(), 3u);
    for (const auto& error : errors) EXPECT_NE(error.find("v8.json"), std::string::npos) << error;
    errors.clear();
    EXPECT_TRUE(CarEngineSoundsAsset::Read("{\"sounds\": [", "cut.json", errors).sounds.empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("cut.json"), std::string::npos);

    auto& object = engine().CreateObject("Silent");
    set.Init(object, true);
    set.Recalculate(4000);
    EXPECT_FLOAT_EQ(set.sounds[0].Source->volume, 0);
}

}  // namespace
