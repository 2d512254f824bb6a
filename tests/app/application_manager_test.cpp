/** @file application_manager_test.cpp The start sequence: its order, waits, permission paths and promotions. */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

#include "app/application_shell.h"
#include "app/command_line.h"
#include "app/startup_scene.h"
#include "common/engine_fixture.h"
#include "core/console.h"
#include "core/do_in_background.h"
#include "core/event_manager.h"
#include "services/permissions_rationale_dialog.h"
#include "state/client_version.h"
#include "state/global_data.h"
#include "ui/loading_progress_event.h"

namespace {

using testing_support::EngineTest;

// Checks version parsing, command-line parsing and the start-up sequence of ApplicationShell. The
// StartupTest fixture loads the startup scene, and the sequence then advances only as a test ticks
// frames. Progress events are collected in `progress`, so an empty list means that start-up is
// still waiting. Device, preference and permission values are set before the first frame, because
// the sequence reads them as it runs.
TEST(ClientVersionTest, ComputesNumberAndCountsMissingPartsAsZero) {
    struct Case {
        const char* version;
        int number;
    };
    // The number is major * 10000 + minor * 100 + patch, so 1.12.3 gives 10000 + 1200 + 3 = 11203.
    // A part that is no number counts as zero (1.x.3 gives 10003) and a fourth part is ignored.
    for (const Case& c : {Case{"1.12.3", 11203}, Case{"2.0.15", 20015}, Case{"1.9.10", 10910}, Case{"1.2", 10200},
                          Case{"3", 30000}, Case{"", 0}, Case{"1.x.3", 10003}, Case{"1.2.3.4", 10203}}) {
        EXPECT_EQ(ParseClientVersion(c.version), c.number) << c.version;
    }
}

// Both spellings are covered, the value as the next argument and the value after an equals sign.
TEST(CommandLineTest, AcceptsOptionsAndNamesWhatIsWrong) {
    std::string error;
    auto line = CommandLine::Parse({"--frames", "120", "--data=/tmp/x"}, error);
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(line.frames, 120);
    EXPECT_EQ(line.dataFolder, "/tmp/x");
    EXPECT_FALSE(line.seed);
    // This is 2^64 - 1, the largest unsigned 64-bit value; it must come through without overflow
    // or a sign.
    EXPECT_EQ(CommandLine::Parse({"--seed", "18446744073709551615"}, error).seed, 18446744073709551615ull);
    EXPECT_EQ(CommandLine::Parse({"--seed=0"}, error).seed, 0u);
    // The list holds missing and empty values, negative numbers, digits followed by a letter, and
    // an unknown option.
    for (auto bad : std::vector<std::vector<std::string>>{{"--frames"}, {"--frames", "-1"}, {"--frames", "1x"}, {"--bogus"},
                                                          {"--seed"}, {"--seed", "-3"}, {"--seed", "7x"}, {"--seed="}}) {
        CommandLine::Parse(bad, error);
        EXPECT_FALSE(error.empty()) << bad[0];
    }
}

// Resets the static state that start-up touches before and after each test, since it would
// otherwise carry over from one test to the next.
class StartupTest : public EngineTest {
protected:
    StartupTest() {
        beforeEngineEnds = [] { DoInBackground::WaitForAll(10); };  // a restart under a save in flight
        GlobalData::IsDebugLog = false;
        Console::Clear();
        ApplicationShell::promoIDs.clear();
        EventManager::AddEventListener(LoadingProgressEvent::ID, Events::EventHandler::Bind(this, &StartupTest::OnProgress));
    }
    ~StartupTest() override {
        DoInBackground::WaitForAll(10);  // a save in flight must not outlive the test
        // The handler is built again from the same object and method, which makes it match the one
        // added in the constructor. Without the removal, the event manager would keep a handler to
        // a destroyed fixture.
        EventManager::RemoveEventListener(LoadingProgressEvent::ID, Events::EventHandler::Bind(this, &StartupTest::OnProgress));
        GlobalData::IsDebugLog = false;
        Console::Clear();
    }
    void OnProgress(Events::Event& e) { progress.push_back(static_cast<float>(static_cast<LoadingProgressEvent&>(e).persentDone)); }

    // Returns before a frame has run, so a test can still change the manager's settings through
    // the reference, as the `debugLog` test does.
    ApplicationShell& Start(bool showDebugMenu = true) {
        StartupScene::Register(engine());
        engine().LoadScene(StartupScene::kName);
        auto* manager = engine().FindObjectOfType<ApplicationShell>();
        manager->showDebugMenu = showDebugMenu;  // a scene setting, read when the sequence runs
        return *manager;
    }
    // Searching backwards from position 0 can match only at the start of the text, so this is a
    // prefix test that does not scan the whole entry.
    bool Logged(const std::string& prefix) {
        for (auto& e : Console::GetFullConsoleLog())
            if (e.Text.rfind(prefix, 0) == 0) return true;
        return false;
    }

    std::vector<float> progress;
    const std::string permission = ApplicationShell::kStoragePermission;
};

TEST_F(StartupTest, RunsTheWholeSequenceAndCallsLoadGameOnce) {
    engine().device().applicationVersion = "2.0.15";
    auto& manager = Start();
    Frames(3);
    EXPECT_EQ(manager.clientVersion, 20015);
    EXPECT_EQ(progress.front(), 5) << "the start-up's own progress comes first";
    EXPECT_TRUE(GlobalData::ShowDebugMenu);
    EXPECT_TRUE(Logged("[ApplicationManager] Start initialize "));
    // Counted by the exact text, so that a second LoadGame call would show up as 2.
    int loads = 0;
    for (auto& e : Console::GetFullConsoleLog()) loads += e.Text == "(ApplicationManager) LoadGame";
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(engine().device().sleepTimeout, engine::Device::kNeverSleep);
    EXPECT_EQ(ApplicationManager::fixedDeltaTimeDefault, engine::Time::FixedDeltaTime());

    // The event marks the profile as having something to save; this test looks only at that mark.
    EventManager::DispatchEvent("SAVE_GAME");
    EXPECT_TRUE(manager.isSaveProfile);
}

// The flag is cleared after the scene has loaded but before the first frame, in time for the
// sequence to read it. The debug menu stays on, which shows that the two settings are independent.
TEST_F(StartupTest, TheLogSettingOffKeepsTheInGameLogEmpty) {
    Start(true).debugLog = false;
    Frames(3);
    EXPECT_FALSE(GlobalData::IsDebugLog);
    EXPECT_TRUE(GlobalData::ShowDebugMenu);
    EXPECT_TRUE(Console::GetFullConsoleLog().empty());
}

TEST_F(StartupTest, TheDebugMenuOffLeavesTheLogOnAndTheDebugModeOff) {
    Start(false);
    Frames(3);
    EXPECT_FALSE(GlobalData::ShowDebugMenu);
    EXPECT_TRUE(GlobalData::IsDebugLog) << "the log has a setting of its own";
    EXPECT_FALSE(GlobalData::IsDebug);
    EXPECT_FALSE(Console::GetFullConsoleLog().empty());
}

TEST_F(StartupTest, OldAndroidAskedBeforeWaitsOneRealSecondThenRequests) {
    engine().device().operatingSystem = "Android OS 7.0 / API-24";
    // A stored 1 means the permission was asked for in an earlier run. That selects the path with
    // a wait and no rationale window.
    engine().preferences().SetInt("StorageWriteAsked", 1);
    Start();
    Frames(1);
    // The request must not be made on the first frame, and no progress may be reported while the
    // wait lasts.
    EXPECT_EQ(engine().permissions().requestCount(), 0);
    EXPECT_TRUE(progress.empty());
    Frames(30);
    EXPECT_EQ(engine().permissions().requestCount(), 1);
    EXPECT_EQ(engine().FindObjectOfType<PermissionsRationaleDialog>(), nullptr);
    EXPECT_EQ(progress.front(), 5) << "the start-up's own progress comes first";
}

TEST_F(StartupTest, OldAndroidRefusedShowsRationaleUntilClosed) {
    engine().device().operatingSystem = "Android OS 7.0 / API-24";
    // The handler answers each request with a refusal, which is what brings up the rationale
    // window on this system version.
    engine().permissions().SetRequestHandler([](const std::string&) { return false; });
    Start();
    Frames(10);
    auto* window = engine().FindObjectOfType<PermissionsRationaleDialog>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->text(), ApplicationShell::kStoragePermissionRationale);
    EXPECT_TRUE(progress.empty());  // start-up waits on the window
    window->PressOk();
    Frames(2);
    // Closing the window stores the mark that the test above starts from, so a later start takes
    // the waiting path instead.
    EXPECT_EQ(engine().preferences().GetInt("StorageWriteAsked"), 1);
    EXPECT_EQ(engine().FindObjectOfType<PermissionsRationaleDialog>(), nullptr);
    EXPECT_EQ(progress.front(), 5) << "the start-up's own progress comes first";
}

// Here a refusal neither shows the rationale nor holds up start-up. In the second half the
// permission is granted beforehand, and no request is made at all.
TEST_F(StartupTest, NewerAndroidOnlyRequestsWhenMissing) {
    engine().device().operatingSystem = "Android OS 9 / API-28";
    engine().permissions().SetRequestHandler([](const std::string&) { return false; });
    Start();
    Frames(2);
    EXPECT_EQ(engine().permissions().requestCount(), 1);
    EXPECT_EQ(engine().FindObjectOfType<PermissionsRationaleDialog>(), nullptr);

    // The permission is granted after the restart, so that it applies to the engine that the
    // second start uses.
    Restart();
    engine().permissions().Grant(permission);
    Start();
    Frames(2);
    EXPECT_EQ(engine().permissions().requestCount(), 0);
}

TEST_F(StartupTest, PromotionAnswerPicksTierByText) {
    auto& manager = Start();
    Frames(3);
    ApplicationShell::promoIDs.clear();
    // The id n picks gold item n + 1 and the text picks the tier: 30 is d1, 50 is d2, 70 is d3. So
    // "5" with "70" gives bankitem_gold_6_d3. The three answers between "2" and "5" leave one
    // empty entry between them, and "no tier" leaves none.
    manager.PromoCB({{"2", "sale 50%", {}}, {"1", "", {}}, {"7", "30 off", {}}, {"x", "70", {}}, {"5", "70", {}},
                     {"3", "no tier", {}}, {"1", "30", {}}});
    EXPECT_EQ(ApplicationShell::promoIDs,
              (std::vector<std::string>{"bankitem_gold_3_d2", "", "bankitem_gold_6_d3", "bankitem_gold_2_d1"}));
    // An empty answer neither adds to the list nor clears it.
    manager.PromoCB({});
    EXPECT_EQ(ApplicationShell::promoIDs.size(), 4u);
}

TEST_F(StartupTest, NumbersUseAPointWhateverTheLocale) {
    Start();
    Frames(1);
    char buffer[16];
    // `snprintf` takes its decimal separator from the C locale, so a locale with a decimal comma
    // would print "1,5" here.
    std::snprintf(buffer, sizeof buffer, "%.1f", 1.5);
    EXPECT_STREQ(buffer, "1.5");
}

}  // namespace
