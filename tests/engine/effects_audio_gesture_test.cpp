/** @file effects_audio_gesture_test.cpp The audio source on the mixer and the finger-swipe notification. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/engine_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/wav_header.h"
#include "engine/finger_swipe.h"
#include "engine/game_object.h"

namespace {

using testing_support::EngineTest;

// Checks audio playback, the length read from a WAV header, and the swipe notification. Playing a
// source creates a voice in the engine's mixer, and the tests look that voice up by the id the
// source holds to see how settings, pausing and destruction reach it. The WAV test builds its
// headers in memory. Swipe listeners are registered through static calls, so that test has to
// remove its own.
class AudioSourceTest : public EngineTest {
protected:
    // A length is enough for the mixer to hold a voice, so no sound file is needed. A new clip is
    // made on each call, and a test may change its own freely.
    std::shared_ptr<engine::AudioClip> Clip() {
        auto clip = std::make_shared<engine::AudioClip>();
        clip->length = 1;
        return clip;
    }
};

TEST_F(AudioSourceTest, PlayRestartsTheClipAMutedSourcePlaysSilentlyAndTheVoiceEndsWithTheSource) {
    auto& object = engine().CreateObject("Lights");
    auto& source = object.AddComponent<engine::AudioSource>();
    EXPECT_FALSE(source.isPlaying()) << "nothing to play on wake";
    source.clip = Clip();
    source.Play();
    // The id is kept because the second Play gives the source a new voice, and the old one must be
    // shown to have stopped.
    const auto first = source.voice();
    ASSERT_TRUE(source.isPlaying());
    source.Play();
    EXPECT_FALSE(engine().audio().IsPlaying(first)) << "a new play stops the last";
    EXPECT_EQ(engine().audio().voices().size(), 1u);
    source.mute = true;
    source.Play();
    // Taking the front voice works because a replay replaces the source's voice, leaving one in
    // the list. Muting does not prevent the voice from existing.
    EXPECT_TRUE(engine().audio().voices().front().mute);
    EXPECT_FALSE(engine().audio().voices().front().loop);
    engine().Destroy(object);
    // Destroy takes effect at the end of a frame, so the voice is gone once this one has run.
    Frames(1);
    EXPECT_TRUE(engine().audio().voices().empty());
}

TEST_F(AudioSourceTest, TheVoiceReadsEverySettingOfItsSourceAsItChanges) {
    auto& object = engine().CreateObject("Car");
    auto& source = object.AddComponent<engine::AudioSource>();
    source.clip = Clip();
    source.outputAudioMixerGroup = "music";
    source.loop = true;
    source.Play();
    // From here on the voice is already playing, so matching values below show that later changes
    // reach it. The group also moves from "music" to "menu" after Play.
    source.volume = 0.25f;
    source.pitch = 1.5f;
    source.spatialBlend = 1;
    source.minDistance = 3;
    source.maxDistance = 40;
    source.dopplerLevel = 0;
    source.ignoreListenerPause = true;
    source.outputAudioMixerGroup = "menu";
    const auto* voice = engine().audio().Find(source.voice());
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->group, "menu");
    EXPECT_TRUE(voice->loop);
    EXPECT_FLOAT_EQ(voice->volume, 0.25f);
    EXPECT_FLOAT_EQ(voice->pitch, 1.5f);
    EXPECT_FLOAT_EQ(voice->spatialBlend, 1);
    EXPECT_FLOAT_EQ(voice->minDistance, 3);
    EXPECT_FLOAT_EQ(voice->maxDistance, 40);
    EXPECT_FLOAT_EQ(voice->dopplerLevel, 0);
    EXPECT_TRUE(voice->ignoreListenerPause);
    EXPECT_EQ(voice->owner, &source);
    source.Pause();
    // The voice is looked up again after the change, by the id the source still holds.
    EXPECT_TRUE(engine().audio().Find(source.voice())->paused);
    source.UnPause();
    EXPECT_FALSE(engine().audio().Find(source.voice())->paused);
    source.Stop();
    EXPECT_FALSE(source.isPaused());
    source.Pause();  // nothing playing: nothing to pause
    EXPECT_FALSE(source.isPaused());
}

TEST_F(AudioSourceTest, TheMixerMovesBetweenSnapshotsOverTheirTimeAndLogsWhatChanges) {
    std::vector<std::string> lines;
    engine::AudioMixer& mixer = engine().audio();
    // The sink writes to a local vector, so it must be taken off the mixer before the test
    // returns.
    mixer.SetLogSink([&](const std::string& line) { lines.push_back(line); });
    mixer.TransitionTo("menu", 0.5f);
    EXPECT_EQ(mixer.transition().target, "menu");
    EXPECT_FLOAT_EQ(mixer.transition().progress, 0);
    // A quarter of a second out of a half gives progress 0.5, and the target does not become
    // current until the time is used up.
    mixer.Advance(0.25f);
    EXPECT_FLOAT_EQ(mixer.transition().progress, 0.5f);
    EXPECT_NE(mixer.transition().current, "menu");
    // The total of 0.75 s runs past the 0.5 s asked for, which completes the move.
    mixer.Advance(0.5f);
    EXPECT_EQ(mixer.transition().current, "menu");
    // A time of zero switches at once, without an Advance.
    mixer.TransitionTo("race", 0);
    EXPECT_EQ(mixer.transition().current, "race");
    mixer.SetFloat("volume_sounds", -80);
    // Setting the value it already has logs nothing, so `lines` holds a single mixer entry.
    mixer.SetFloat("volume_sounds", -80);
    auto& source = engine().CreateObject("Voice").AddComponent<engine::AudioSource>();
    source.clip = Clip();
    // The log shortens this path to "UI/2774", without the leading folders and the extension. The
    // source names no group, and its lines read "sounds".
    source.clip->file = "assets/Sounds/UI/2774.wav";
    source.Play();
    source.Pause();
    source.UnPause();
    source.Stop();
    EXPECT_EQ(lines, (std::vector<std::string>{"mixer volume_sounds -80 dB", "start UI/2774 sounds once vol 1.00 pitch 1.00",
                                               "pause UI/2774 sounds", "resume UI/2774 sounds", "stop UI/2774 sounds"}));
    mixer.SetLogSink(nullptr);
}

TEST(WavLength, TheDataChunkOverTheByteRateAndNoneForAHeaderThatDoesNotRead) {
    // Builds a small mono 8-bit WAV in memory; `withFmt` leaves out the chunk that holds the
    // rates.
    auto wav = [](std::uint32_t rate, std::uint32_t data, bool withFmt = true) {
        std::string out = "RIFF";
        auto le32 = [&](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
        };
        // With the format chunk in place, 36 is 4 for "WAVE", 24 for that chunk and 8 for the data
        // chunk's header.
        le32(36 + data);
        out += "WAVE";
        if (withFmt) {
            out += "fmt ";
            le32(16);
            // The length is passed explicitly because the zero bytes would otherwise end the
            // string early.
            out += std::string("\x01\x00\x01\x00", 4);
            le32(rate);
            // The second value is the byte rate, equal to the sample rate because one mono 8-bit
            // sample is one byte.
            le32(rate);
            out += std::string("\x01\x00\x08\x00", 4);
        }
        out += "data";
        le32(data);
        out.append(data, '\x80');
        return out;
    };
    // 16000 bytes at 8000 a second last 2 s. The fallback of -1 turns a missing result into a
    // failed comparison.
    EXPECT_FLOAT_EQ(engine::WavLength(wav(8000, 16000)).value_or(-1), 2);
    EXPECT_FLOAT_EQ(engine::WavLength(wav(8000, 2400)).value_or(-1), 0.3f);
    // A byte rate of zero gives no length, as there is nothing to divide by.
    EXPECT_FALSE(engine::WavLength(wav(0, 100)));
    EXPECT_FALSE(engine::WavLength(wav(8000, 100, false)));
    EXPECT_FALSE(engine::WavLength(""));
    EXPECT_FALSE(engine::WavLength("RIFF\x10\x00\x00\x00WAVX"));
    // Thirty bytes end inside the format chunk, two bytes into the byte rate.
    const std::string cut = wav(8000, 100).substr(0, 30);
    EXPECT_FALSE(engine::WavLength(cut));
}

TEST(FingerSwipe, ListenersHearEverySwipeUntilTheyUnsubscribe) {
    std::vector<engine::Vector2> heard;
    const int token = engine::FingerSwipe::Subscribe([&](const engine::SwipeFinger& f) { heard.push_back(f.swipeScreenDelta); });
    // Declared before Subscribe because the listener captures it by reference and needs its own
    // token, which is known only after Subscribe returns.
    int inner = 0;
    // A listener leaving while a swipe is told does not disturb the others.
    inner = engine::FingerSwipe::Subscribe([&](const engine::SwipeFinger&) { engine::FingerSwipe::Unsubscribe(inner); });
    engine::FingerSwipe::Raise({1, {-200, 0}});
    engine::FingerSwipe::Unsubscribe(token);
    engine::FingerSwipe::Raise({1, {0, 200}});
    engine::FingerSwipe::Unsubscribe(0);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], (engine::Vector2{-200, 0}));
    // A listener left behind could later be called with references to locals that no longer exist.
    EXPECT_EQ(engine::FingerSwipe::ListenerCount(), 0);
}

}  // namespace
