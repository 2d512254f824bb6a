/** @file game_error_event_test.cpp The error event's log entry, and the two small scene components. */
#include <gtest/gtest.h>

#include "common/globals_fixture.h"
#include "core/destroy_self_on_load.h"
#include "core/self_disabled.h"
#include "ui/ui_controller.h"

namespace {

using testing_support::GlobalsTest;

// Runs error events and two small timed scene components against the shared global state, reading
// results back from the console log.
class GameErrorEventTest : public GlobalsTest {
protected:
    // Searches from the newest entry back, so it answers for the event just built; with no error
    // logged it gives an empty string.
    std::string LastError() {
        auto log = Console::GetFullConsoleLog();
        for (auto it = log.rbegin(); it != log.rend(); ++it)
            if (it->LogType == ConsoleLogType::Error) return it->Text;
        return {};
    }
};

TEST_F(GameErrorEventTest, WithoutAUiControllerLogsTheMessageAndTheGivenTextOnly) {
    GameErrorEvent error("Could not save", "disk full");
    EXPECT_EQ(error.Type(), "GameErrorEvent");
    EXPECT_EQ(error.techInfo, "disk full");
    // Building the event is enough to log it, without a dispatch. The two texts are joined by CR
    // LF, which stays even when the second is empty, as the next check shows.
    EXPECT_EQ(LastError(), "Could not save\r\ndisk full");

    GameErrorEvent bare("Nothing more");
    EXPECT_EQ(bare.techInfo, "");
    EXPECT_EQ(LastError(), "Nothing more\r\n");
}

TEST_F(GameErrorEventTest, WithAUiControllerAStackIsTakenWhenNoTextIsGiven) {
    engine().CreateObject("Ui").AddComponent<UiController>();
    GameErrorEvent error("Broken");
    EXPECT_FALSE(error.techInfo.empty());
    GameErrorEvent given("Broken", "mine");
    EXPECT_EQ(given.techInfo, "mine");
}

TEST_F(GameErrorEventTest, ListenersReceiveTheTexts) {
    GameErrorEvent error("shown", "detail");
    EventManager::DispatchEvent(error);
    ASSERT_EQ(errors.entries.size(), 1u);
    EXPECT_EQ(errors.entries[0].text, "shown");
    EXPECT_EQ(errors.entries[0].techInfo, "detail");
}

TEST_F(GameErrorEventTest, SelfDisabledRestartsItsFullTimeOnEachEnable) {
    auto& object = engine().CreateObject("Toast");
    object.AddComponent<SelfDisabled>();
    Frames(20, 0.1f);  // 2 s
    EXPECT_TRUE(object.activeSelf());
    object.SetActive(false);
    object.SetActive(true);
    // A timer that ran on from before the disable would stand at 2 + 2.9 = 4.9 s here and have
    // fired.
    Frames(29, 0.1f);  // 2.9 s of the fresh 3
    EXPECT_TRUE(object.activeSelf());
    Frames(2, 0.1f);
    EXPECT_FALSE(object.activeSelf());
}

TEST_F(GameErrorEventTest, SelfDisabledWaitsInGameTime) {
    // The lifetime has to be 1 before the component wakes.
    engine().BeginBuild();  // as a template sets its fields before the object wakes
    auto& object = engine().CreateObject("Toast");
    object.AddComponent<SelfDisabled>().lifetime = 1;
    engine().EndBuild();
    engine::Time::SetTimeScale(0);
    // Three seconds of frames at scale 0 add no game time; the later 11 frames make 1.1 s, just
    // past the lifetime of 1.
    Frames(30, 0.1f);
    EXPECT_TRUE(object.activeSelf());
    engine::Time::SetTimeScale(1);
    Frames(11, 0.1f);
    EXPECT_FALSE(object.activeSelf());
}

TEST_F(GameErrorEventTest, DestroySelfOnLoadRemovesItsObjectOnTheFirstFrame) {
    auto handle = engine().CreateObject("Temporary").GetHandle();
    handle->AddComponent<DestroySelfOnLoad>();
    EXPECT_TRUE(handle);
    Frames(1);
    EXPECT_FALSE(handle);
}

}  // namespace
