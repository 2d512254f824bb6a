/** @file routine_waits_test.cpp Every way the game waits in a routine keeps what the routine holds, and ends it once. */
#include <gtest/gtest.h>

#include <any>
#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/engine_fixture.h"
#include "engine/routine.h"
#include "engine/wait_for_fixed_update.h"

namespace {

using testing_support::EngineTest;

class WaitingHolder : public engine::Component {};

// Held across a wait: counts its live copies, and its text lives on the heap, so a copy ended
// twice or read after its end shows in the count or under the sanitizers.
struct Held {
    static inline int live = 0;
    std::string text = std::string(48, 'h');
    Held() { ++live; }
    Held(const Held& other) : text(other.text) { ++live; }
    Held(Held&& other) noexcept : text(std::move(other.text)) { ++live; }
    Held& operator=(const Held&) = default;
    ~Held() { --live; }
    bool Intact() const { return text == std::string(48, 'h'); }
};

// What a task's or a request's wait is: a condition made inside a call that holds shared state.
engine::WaitUntil Until(std::shared_ptr<bool> flag, Held held) {
    return engine::WaitUntil([flag, held] { return *flag && held.Intact(); });
}
engine::WaitWhile While(std::shared_ptr<bool> flag, Held held) {
    return engine::WaitWhile([flag, held] { return !*flag || !held.Intact(); });
}

// Larger than a routine's own slot for a wait, so it is handed over on the heap.
class LargeWait : public engine::Wait {
public:
    explicit LargeWait(std::shared_ptr<bool> flag) : flag_(std::move(flag)) {}
    bool KeepWaiting() override { return !*flag_ || !held_.Intact(); }

private:
    // Only its size matters.
    [[maybe_unused]] std::array<char, 2 * engine::Routine::kWaitSlotSize> room_{};
    std::shared_ptr<bool> flag_;
    Held held_;
};

// A routine handed a function to call each frame, as the timed animations and the retries are.
engine::Routine Animate(int frames, std::function<void(int)> step) {
    for (int i = 0; i < frames; ++i) {
        step(i);
        co_yield nullptr;
    }
}

// A routine handed shared state, as a dialog's wait is with the place for its result.
engine::Routine WaitFor(std::shared_ptr<bool> flag, std::shared_ptr<std::string> result) {
    while (!*flag) co_yield nullptr;
    *result = std::string(48, 'r');
}

// A request as the boards' are: its name and its answer's place by value, an optional argument
// left to its default.
engine::Routine Request(std::string name, std::shared_ptr<std::string> answer, std::any extra = {}) {
    co_yield nullptr;
    *answer = extra.has_value() ? std::string() : name;
}

engine::Routine Nested(std::shared_ptr<bool> flag, Held held) {
    auto inner = WaitFor(flag, std::make_shared<std::string>());
    co_yield std::move(inner);
    if (!held.Intact()) throw std::runtime_error("the nested routine's state was lost");
}

struct Pattern {
    const char* name;
    std::function<engine::Routine(std::shared_ptr<bool> flag, std::shared_ptr<int> done)> make;
};

const std::vector<Pattern>& Patterns() {
    using engine::Routine;
    static const std::vector<Pattern> patterns = {
        {"next frame", [](auto flag, auto done) -> Routine {
             Held held;
             while (!*flag) co_yield nullptr;
             *done += held.Intact();
         }},
        {"game time", [](auto, auto done) -> Routine {
             Held held;
             co_yield engine::WaitForSeconds(0.2f);
             *done += held.Intact();
         }},
        {"game time, braced", [](auto, auto done) -> Routine {
             Held held;
             co_yield engine::WaitForSeconds{0.2f};
             *done += held.Intact();
         }},
        {"real time", [](auto, auto done) -> Routine {
             Held held;
             co_yield engine::WaitForSecondsRealtime(0);
             *done += held.Intact();
         }},
        {"physics step", [](auto, auto done) -> Routine {
             Held held;
             co_yield engine::WaitForFixedUpdate{};
             *done += held.Intact();
         }},
        {"condition made by a call", [](auto flag, auto done) -> Routine {
             Held held;
             co_yield Until(flag, held);
             *done += held.Intact();
         }},
        {"inverse condition made by a call", [](auto flag, auto done) -> Routine {
             Held held;
             co_yield While(flag, held);
             *done += held.Intact();
         }},
        {"condition named before the yield", [](auto flag, auto done) -> Routine {
             Held held;
             engine::WaitUntil until([flag, held] { return *flag && held.Intact(); });
             co_yield std::move(until);
             *done += held.Intact();
         }},
        {"wait on the heap", [](auto flag, auto done) -> Routine {
             Held held;
             co_yield LargeWait(flag);
             *done += held.Intact();
         }},
        {"owned wait", [](auto flag, auto done) -> Routine {
             Held held;
             co_yield std::unique_ptr<engine::Wait>(std::make_unique<LargeWait>(flag));
             *done += held.Intact();
         }},
        {"routine handed a function named before the yield", [](auto flag, auto done) -> Routine {
             Held held;
             auto seen = std::make_shared<int>(0);
             auto animation = Animate(3, [held, seen](int) { *seen += held.Intact(); });
             co_yield std::move(animation);
             while (!*flag) co_yield nullptr;
             *done += held.Intact() && *seen == 3;
         }},
        {"routine handed shared state", [](auto flag, auto done) -> Routine {
             Held held;
             auto result = std::make_shared<std::string>();
             co_yield WaitFor(flag, result);
             *done += held.Intact() && *result == std::string(48, 'r');
         }},
        {"routines handed over in turn from a loop", [](auto flag, auto done) -> Routine {
             // As a collection of results goes: per entry a request, then a wait on what the
             // entry's dialog leaves, each with state made in the loop's body.
             Held held;
             const std::vector<std::string> keys = {std::string(40, 'a'), std::string(40, 'b')};
             int collected = 0;
             for (const std::string& key : keys) {
                 auto answer = std::make_shared<std::string>();
                 co_yield Request(key, answer);
                 if (*answer != key) co_return;
                 const auto closed = std::make_shared<std::string>();
                 co_yield WaitFor(flag, closed);
                 if (closed->empty()) co_return;
                 ++collected;
             }
             *done += held.Intact() && collected == 2;
         }},
        {"routine that hands over a routine", [](auto flag, auto done) -> Routine {
             Held held;
             co_yield Nested(flag, held);
             *done += held.Intact();
         }},
    };
    return patterns;
}

class RoutineWaitsTest : public EngineTest {
protected:
    void SetUp() override { Held::live = 0; }
    WaitingHolder& MakeHolder() {
        holder_ = engine().CreateObject("holder").AddComponent<WaitingHolder>().GetHandle<WaitingHolder>();
        return *holder_;
    }
    engine::Handle<WaitingHolder> holder_;
};

TEST_F(RoutineWaitsTest, EachWayOfWaitingResumesWithWhatTheRoutineHolds) {
    for (const Pattern& pattern : Patterns()) {
        SCOPED_TRACE(pattern.name);
        auto flag = std::make_shared<bool>(false);
        auto done = std::make_shared<int>(0);
        MakeHolder().StartRoutine(pattern.make(flag, done));
        Frames(3);
        *flag = true;
        Frames(12);
        EXPECT_EQ(*done, 1) << "the routine ran to its end once, with its state intact";
        EXPECT_EQ(engine().RoutineCount(), 0u);
        EXPECT_EQ(Held::live, 0) << "every copy the routine held was ended, and only once";
        engine().DestroyImmediate(holder_->gameObject());
    }
}

TEST_F(RoutineWaitsTest, EachWayOfWaitingEndsWhatTheRoutineHoldsWhenItsOwnerGoes) {
    for (const Pattern& pattern : Patterns()) {
        SCOPED_TRACE(pattern.name);
        auto flag = std::make_shared<bool>(false);
        auto done = std::make_shared<int>(0);
        MakeHolder().StartRoutine(pattern.make(flag, done));
        engine().DestroyImmediate(holder_->gameObject());
        Frames(2);
        EXPECT_EQ(*done, 0);
        EXPECT_EQ(engine().RoutineCount(), 0u);
        EXPECT_EQ(Held::live, 0) << "the routine's state ended with it, once";
    }
}

}  // namespace
