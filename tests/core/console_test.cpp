/** @file console_test.cpp The in-game log: debug flag, text cut, bound, event and threads. */
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "common/engine_fixture.h"
#include "core/console.h"
#include "core/event_manager.h"

namespace {

// Collects the events that the console sends out and compares them with the entries it keeps.
// ConsoleTest turns debug logging on, empties the log and binds one Received to the log event; its
// destructor undoes all three, since the console and the event manager are shared by the whole
// process. An entry written on the test's own thread is announced at once, while entries from
// worker threads wait for the next frame.
struct Received {
    std::vector<std::pair<ConsoleLogType, std::string>> events;
    void On(Events::Event& e) {
        // The cast is unchecked, so this handler may only be registered for ConsoleLogEvent::ID.
        auto& log = static_cast<ConsoleLogEvent&>(e);
        events.emplace_back(log.LogType, log.Text);
    }
};

class ConsoleTest : public testing_support::EngineTest {
protected:
    ConsoleTest() {
        Console::IsDebugLog = true;
        Console::Clear();
        EventManager::AddEventListener(ConsoleLogEvent::ID, Events::EventHandler::Bind(&received, &Received::On));
    }
    ~ConsoleTest() override {
        // The registered handler points at received, so it must be removed before that member is
        // destroyed.
        EventManager::RemoveEventListener(ConsoleLogEvent::ID, Events::EventHandler::Bind(&received, &Received::On));
        Console::IsDebugLog = false;
        Console::Clear();
    }
    Received received;
};

TEST_F(ConsoleTest, NothingWhileDebugLoggingIsOff) {
    Console::IsDebugLog = false;
    Console::Log("x");
    EXPECT_TRUE(Console::GetFullConsoleLog().empty());
    EXPECT_TRUE(received.events.empty());
}

TEST_F(ConsoleTest, EntryKeepsTypeChannelAndCutText) {
    // The text is one character over the limit, so exactly one is cut, and the event must carry
    // the cut text too.
    Console::Warning(std::string(16001, 'w'), ConsoleChannelType::Network);
    auto log = Console::GetFullConsoleLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].LogType, ConsoleLogType::Warning);
    EXPECT_EQ(log[0].Channel, ConsoleChannelType::Network);
    EXPECT_EQ(log[0].Text.size(), 16000u);
    ASSERT_EQ(received.events.size(), 1u);
    EXPECT_EQ(received.events[0].first, ConsoleLogType::Warning);
    EXPECT_EQ(received.events[0].second, log[0].Text);
}

TEST_F(ConsoleTest, KeepsAtMost201NewestEntries) {
    for (int i = 1; i <= 250; ++i) Console::Log(std::to_string(i));
    auto log = Console::GetFullConsoleLog();
    ASSERT_EQ(log.size(), 201u);
    // Of 250 entries the last 201 stay, so the oldest is 250 - 201 + 1 = 50.
    EXPECT_EQ(log.front().Text, "50");
    EXPECT_EQ(log.back().Text, "250");
    Console::Clear();
    Console::Info("new");
    EXPECT_EQ(Console::GetFullConsoleLog().size(), 1u);
}

TEST_F(ConsoleTest, EntriesFromOtherThreadsAreAnnouncedOnTheMainLoopWithTheirOwnText) {
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([t] {
            for (int i = 0; i < 40; ++i) Console::Error("t" + std::to_string(t) + "-" + std::to_string(i));
        });
    for (auto& w : writers) w.join();
    // Four writers with 40 entries each make 160, which is below the bound of 201, so none may be
    // missing.
    EXPECT_EQ(Console::GetFullConsoleLog().size(), 160u);
    // The vector in received has no lock. It relies on events being delivered on the main loop,
    // not on the writers' threads.
    EXPECT_TRUE(received.events.empty());
    Frames(1);
    ASSERT_EQ(received.events.size(), 160u);
    std::set<std::string> texts;
    for (auto& [type, text] : received.events) texts.insert(text);
    // A set drops repeats, so 160 distinct texts show that no event was announced with the text of
    // another.
    EXPECT_EQ(texts.size(), 160u);
}

}  // namespace
