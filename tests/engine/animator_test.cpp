/** @file animator_test.cpp States that run for their length and raise their events once, in time order. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/engine_fixture.h"
#include "engine/animator.h"

namespace {

using testing_support::EngineTest;

// Plays one authored state on an Animator and checks which events reach their handlers and when
// playback stops. The constructor builds the state, sends three event names into `calls` and runs
// one frame; the tests then alternate Play with Frames and compare `calls`.
class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        animator = &engine().CreateObject("Card").AddComponent<engine::Animator>();
        // The events are listed out of time order and two share 0.6, so firing by time and keeping
        // authored order among equals both show in `calls`.
        animator->AddState("Upgrade", {1.0f, {{0.6f, "Level"}, {0.1f, "Last"}, {0.6f, "Progress"}}});
        for (const char* name : {"Last", "Level", "Progress"})
            animator->SetEventHandler(name, [this, name] { calls.push_back(name); });
        Frames(1);
    }
    engine::Animator* animator = nullptr;
    std::vector<std::string> calls;
};

TEST_F(AnimatorTest, EventsFireOnceInTimeOrderAndTheStateEndsAtItsLength) {
    animator->Play("Upgrade");
    EXPECT_EQ(animator->CurrentState(), "Upgrade");
    Frames(3, 0.1f);  // 0.3 s
    EXPECT_EQ(calls, (std::vector<std::string>{"Last"}));
    Frames(4, 0.1f);  // 0.7 s: both events at 0.6 in authored order
    EXPECT_EQ(calls, (std::vector<std::string>{"Last", "Level", "Progress"}));
    EXPECT_TRUE(animator->IsPlaying());
    // The total reaches 1.1 s, past the length of 1, so the state has ended with no event raised
    // twice.
    Frames(4, 0.1f);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(AnimatorTest, PlayAgainRestartsAndAnUnknownStateStops) {
    animator->Play("Upgrade");
    Frames(2, 0.1f);
    // "Last" at 0.1 has already fired; playing again returns to the start, so it fires a second
    // time.
    animator->Play("Upgrade");
    Frames(2, 0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"Last", "Last"}));
    // No state of this name was added, so Play stops the running one instead of letting it go on.
    animator->Play("Hide");
    EXPECT_FALSE(animator->IsPlaying());
    Frames(10, 0.1f);
    EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
