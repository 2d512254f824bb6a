/** @file race_event_message_test.cpp The two message lines: appearing, holding, updating, going. */
#include "race/screens/race_event_message_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/engine_fixture.h"
#include "core/console.h"
#include "engine/game_object.h"
#include "engine/ui/graphic.h"

namespace {

using Type = RaceEventMessageType;

// The fixture builds the controller on an object whose two children carry the text lines. Tests
// post messages with ShowMessage, advance the engine frame by frame and judge the controller by
// what the two lines read; an empty string means that nothing is up on that line.
class MessageLogTest : public testing_support::EngineTest {
protected:
    MessageLogTest() {
        // Without a holder the controller's own object holds the two lines.
        engine::GameObject& object = engine().CreateObject("EventLog");
        // The loop runs over the addresses of the two fields, so one body creates both children
        // and comparing the address picks the name. Both children exist before the controller is
        // added, so it can find them whenever it looks.
        for (auto** line : {&small, &big}) {
            engine::GameObject& child = engine().CreateObject(line == &small ? "Small" : "Big");
            child.SetParent(&object);
            *line = &child.AddComponent<engine::ui::Text>();
        }
        log = &object.AddComponent<RaceEventMessageController>();
        // In the markup each channel becomes two hex digits: 1 gives FF, 0.5 gives 80 and 0 gives
        // 00, hence the #FF8000FF expected below.
        log->MoneyColor = {1, 0.5f, 0, 1};
    }
    /// The small line's text after each of `frames` frames.
    std::vector<std::string> Watch(engine::ui::Text* line, int frames) {
        std::vector<std::string> seen;
        for (int i = 0; i < frames; ++i) {
            // The frame runs before the text is read, so element 0 is the line after one whole
            // frame, not its state at the call.
            Frames(1);
            seen.push_back(line->text);
        }
        return seen;
    }

    RaceEventMessageController* log = nullptr;
    engine::ui::Text* small = nullptr;
    engine::ui::Text* big = nullptr;
};

TEST_F(MessageLogTest, KindsHaveTheirFormatsAndLines) {
    EXPECT_EQ(log->MakeMessage(Type::Money, {}).Format, "{0} <color=#FF8000FF>+{1}</color>");
    EXPECT_EQ(log->MakeMessage(Type::Counter, {}).Format, "{0} <color=#FF8000FF>{1}</color>");
    const auto instant = log->MakeMessage(Type::Instant, {"go"});
    EXPECT_TRUE(instant.IsBig && instant.IsInstant && !instant.AllowUpdate);
    // Kind 7 gets the bare format, the small line and none of the flags.
    const auto other = log->MakeMessage(static_cast<Type>(7), {"x"});
    EXPECT_EQ(other.Format, "{0}");
    EXPECT_FALSE(other.IsBig || other.AllowUpdate || other.IsInstant);

    EXPECT_EQ(RaceEventMessageController::TextOf(log->MakeMessage(Type::Money, {"Slalom", "10% nitro"})),
              "SLALOM <COLOR=#FF8000FF>+10% NITRO</COLOR>")
        << "upper case, markup included";
    EXPECT_EQ(RaceEventMessageController::TextOf(log->MakeMessage(Type::Counter, {"only one"})),
              "{0} <COLOR=#FF8000FF>{1}</COLOR>")
        << "parameters that do not fill the format leave it as it is";
}

TEST_F(MessageLogTest, AnInstantMessageHoldsOneFrame) {
    log->ShowMessage(Type::Instant, {"Go!"});
    EXPECT_EQ(Watch(big, 3), (std::vector<std::string>{"GO!", "", ""}));
    EXPECT_EQ(small->text, "");
}

TEST_F(MessageLogTest, ARepeatOnlyProlongs) {
    log->ShowMessage(Type::Simple, {"Finish first"});
    Watch(big, 60);  // two seconds of the three
    log->ShowMessage(Type::Simple, {"Finish first"});
    // At 30 frames a second the first message alone would end 30 frames from here. Checking 85
    // frames proves the repeat restarted the three seconds, and stays five short of the 90 at
    // which the text may go.
    const auto seen = Watch(big, 150);
    // Three seconds from the repeat, the one message goes; it never went in between.
    for (int i = 0; i < 85; ++i) EXPECT_EQ(seen[i], "FINISH FIRST") << "frame " << i;
    EXPECT_EQ(seen.back(), "");
    // An empty queue shows that the repeat was merged into the message on display; a queued copy
    // would have appeared a second time.
    EXPECT_TRUE(log->queueBig().empty());
}

TEST_F(MessageLogTest, ACounterUpdatedForTenSecondsStaysThirteenWithoutReappearing) {
    std::vector<std::string> seen;
    // 300 frames are ten seconds, and each one brings a different text, so these are real updates
    // and not exact repeats.
    for (int frame = 0; frame < 300; ++frame) {
        log->ShowMessage(Type::Counter, {"Nitro:", std::to_string(frame) + "s"});
        Frames(1);
        seen.push_back(small->text);
    }
    // The first two frames are left out to give the line time to appear.
    for (std::size_t i = 2; i < seen.size(); ++i) EXPECT_FALSE(seen[i].empty()) << "frame " << i;
    // The last text posted is "299s"; the prefix also accepts 290 to 298, so the line may lag a
    // few frames behind.
    EXPECT_TRUE(seen.back().starts_with("NITRO: <COLOR=#FF8000FF>29")) << seen.back() << ": rewritten in place";
    const auto after = Watch(small, 100);
    EXPECT_FALSE(after[80].empty()) << "still up 2.7 s after the last update";
    EXPECT_EQ(after.back(), "") << "gone 3 s after it";
}

TEST_F(MessageLogTest, MoneyDuringACounterWaitsForItToGo) {
    log->ShowMessage(Type::Counter, {"Drift:", "12.00m"});
    Watch(small, 5);
    log->ShowMessage(Type::Money, {"Slalom", "10%"});
    // Five frames are far less than a counter's three seconds, so the waiting money message has to
    // end the counter's hold early.
    const auto seen = Watch(small, 5);
    EXPECT_EQ(seen.back(), "SLALOM <COLOR=#FF8000FF>+10%</COLOR>");
    EXPECT_TRUE(log->queueSmall().empty());
    EXPECT_EQ(big->text, "") << "the big line is not touched";
}

}  // namespace
