/** @file ui_tween_test.cpp Tweens on the engine clock: easing, time modes, sequences. */
#include <gtest/gtest.h>

#include "common/engine_fixture.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/tween.h"

namespace {

using namespace engine::ui;
using testing_support::EngineTest;

class TweenTest : public EngineTest {};

TEST_F(TweenTest, EasingsRunFromZeroToOne) {
    // OutBack passes 1 on its way, but like the others it must finish there, or a tween would stop
    // off its target.
    for (Ease ease :
         {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
          Ease::InOutCubic, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::OutBack}) {
        EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-6) << static_cast<int>(ease);
        EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-6) << static_cast<int>(ease);
    }
    // The first half follows 2t², so 0.25 gives 0.125, and the two halves meet at 0.5.
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuad, 0.25f), 0.125f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuad, 0.5f), 0.5f);
}

TEST_F(TweenTest, GameTimeTweenStandsStillAtTimeScaleZeroAndRealTimeOneDoesNot) {
    float game = 0, real = 0;
    Tweens::To<float>([&](const float& v) { game = v; }, 0, 1, 1);
    // SetUpdate(true) puts this tween on real time, so a time scale of zero does not hold it.
    Tweens::To<float>([&](const float& v) { real = v; }, 0, 1, 1)->SetUpdate(true);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(game, 0.25f);
    engine::Time::SetTimeScale(0);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(game, 0.25f);
    EXPECT_FLOAT_EQ(real, 0.5f);
    engine::Time::SetTimeScale(1);
    // The game tween stood at 0.25, and four more frames would carry it to 1.25. It stops at 1,
    // and finished tweens leave the playing list.
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(game, 1);
    EXPECT_EQ(Tweens::PlayingCount(), 0u);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndCallsBackOnce) {
    auto& object = engine().CreateObject("o");
    int completed = 0;
    auto tween = Tweens::ScaleTo(object, 0.95f, 0.1f);
    tween->SetEase(Ease::InOutQuad).OnComplete([&] { ++completed; });
    tween->Complete();
    // The second call finds the tween already ended, so the callback does not run again, nor do
    // the frames below run it.
    tween->Complete();
    Frames(5);
    EXPECT_FLOAT_EQ(object.transform().localScale.x, 0.95f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, TweenOfADestroyedObjectEndsWithoutCompleting) {
    auto& object = engine().CreateObject("o");
    auto& group = object.AddComponent<CanvasGroup>();
    bool completed = false;
    auto tween = Tweens::Fade(group, 0, 1);
    tween->OnComplete([&] { completed = true; });
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(group.alpha, 0.5f);
    engine().Destroy(object);
    // The fade would have finished within these frames. With its target destroyed it has to end
    // without writing to the group or reporting completion.
    Frames(3, 0.5f);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, SequencePlaysItsPartsInOrderWithCallbacksAndDelays) {
    std::vector<std::string> events;
    float a = 0, b = 0;
    auto sequence = Tweens::NewSequence();
    sequence->Append(Tweens::To<float>([&](const float& v) { a = v; }, 0, 1, 1))
        .AppendCallback([&] { events.push_back("after a"); })
        .AppendInterval(0.5f)
        .Append(Tweens::To<float>([&](const float& v) { b = v; }, 0, 2, 1))
        .Join(Tweens::To<float>([](const float&) {}, 0, 1, 0.5f));
    sequence->OnComplete([&] { events.push_back("done"); });
    // 1 + 0.5 + 1 = 2.5. The joined part starts together with the one before it and is shorter, so
    // it adds nothing.
    EXPECT_FLOAT_EQ(sequence->Duration(), 2.5f);
    EXPECT_EQ(Tweens::PlayingCount(), 1u) << "the parts play through their sequence";

    // At 1.0 s the first part is done and its callback has run, while b waits for the interval to
    // end at 1.5 s.
    Frames(2, 0.5f);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_EQ(events, std::vector<std::string>{"after a"});
    EXPECT_FLOAT_EQ(b, 0);
    // At 2.0 s b is 0.5 s into its run from 0 to 2, so it reads 1.
    Frames(2, 0.5f);
    EXPECT_FLOAT_EQ(b, 1);
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(b, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"after a", "done"}));

    // Starting at -1 shows that the setter is not called during the delay, not even with the start
    // value of 0.
    float delayed = -1;
    Tweens::To<float>([&](const float& v) { delayed = v; }, 0, 1, 1)->SetDelay(0.5f);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(delayed, -1);
    // Three frames make 0.75 s, and less the delay of 0.5 s that leaves 0.25.
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(delayed, 0.25f);
}

}  // namespace
