/** @file effects_audio_gesture_test.cpp The audio source on the mixer and the finger-swipe notification. */
#include <gtest/gtest.h>

#include <vector>

#include "common/engine_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/finger_swipe.h"
#include "engine/game_object.h"

namespace {

using testing_support::EngineTest;

class AudioSourceTest : public EngineTest {
protected:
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
    const auto first = source.voice();
    ASSERT_TRUE(source.isPlaying());
    source.Play();
    EXPECT_FALSE(engine().audio().IsPlaying(first)) << "a new play stops the last";
    EXPECT_EQ(engine().audio().voices().size(), 1u);
    source.mute = true;
    source.Play();
    EXPECT_EQ(engine().audio().voices().front().volume, 0);
    EXPECT_FALSE(engine().audio().voices().front().loop);
    engine().Destroy(object);
    Frames(1);
    EXPECT_TRUE(engine().audio().voices().empty());
}

TEST(FingerSwipe, ListenersHearEverySwipeUntilTheyUnsubscribe) {
    std::vector<engine::Vector2> heard;
    const int token = engine::FingerSwipe::Subscribe([&](const engine::SwipeFinger& f) { heard.push_back(f.swipeScreenDelta); });
    int inner = 0;
    // A listener leaving while a swipe is told does not disturb the others.
    inner = engine::FingerSwipe::Subscribe([&](const engine::SwipeFinger&) { engine::FingerSwipe::Unsubscribe(inner); });
    engine::FingerSwipe::Raise({1, {-200, 0}});
    engine::FingerSwipe::Unsubscribe(token);
    engine::FingerSwipe::Raise({1, {0, 200}});
    engine::FingerSwipe::Unsubscribe(0);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], (engine::Vector2{-200, 0}));
    EXPECT_EQ(engine::FingerSwipe::ListenerCount(), 0);
}

}  // namespace
