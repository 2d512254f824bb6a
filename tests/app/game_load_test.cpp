/** @file game_load_test.cpp The offline game load end to end, saving on pause and quit, and the recovery from unhandled errors. */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "app/application_shell.h"
#include "app/startup_scene.h"
#include "career/user_shedulled_updates_manager.h"
#include "common/engine_fixture.h"
#include "config/configurations.h"
#include "config/configurations_extensions_queries.h"
#include "config/race_records.h"
#include "core/console.h"
#include "core/do_in_background.h"
#include "core/event_manager.h"
#include "engine/time.h"
#include "garage/car_claim_controller.h"
#include "profile/car_data.h"
#include "profile/security_utils.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "server/server_address.h"
#include "services/log_app_basic_event.h"
#include "services/log_app_error_event.h"
#include "state/global_data.h"
#include "state/global_settings.h"
#include "ui/dialog_controller.h"
#include "ui/error_dialog_controller.h"
#include "ui/loading_progress_event.h"
#include "ui/stand_in_controllers.h"
#include "ui/ui_controller.h"

namespace {

using testing_support::EngineTest;

// Runs the offline game load from the startup scene and checks what it saves, shows and logs.
// Start() creates the manager, and RunUntilScreen ticks frames until the load has ended on the
// wanted screen. A second launch is played by quit, Reset, Restart and Start, in that order: quit
// writes the profile, and Reset drops the copies in memory, so that what the next load holds must
// come from disk.
class GameLoadTest : public EngineTest {
protected:
    GameLoadTest() {
        beforeEngineEnds = [] { DoInBackground::WaitForAll(10); };  // a restart under a save in flight
        // An address from the environment or the command line would take the load online, so both
        // sources are cleared.
        unsetenv(ServerAddress::kEnvironmentVariable);
        ServerAddress::ClearCommandLineValue();
        Reset();
        EventManager::AddEventListener(LoadingProgressEvent::ID, Events::EventHandler::Bind(this, &GameLoadTest::OnProgress));
    }
    ~GameLoadTest() override {
        DoInBackground::WaitForAll(10);  // a save in flight must not outlive the test
        EventManager::RemoveEventListener(LoadingProgressEvent::ID, Events::EventHandler::Bind(this, &GameLoadTest::OnProgress));
        Reset();
    }
    // These are statics that outlive the engine, so both the tests' edges and each simulated
    // relaunch have to clear them.
    static void Reset() {
        GlobalData::UserProfile.reset();
        GlobalData::Configurations.reset();
        GlobalData::GameSettings.reset();
        ApplicationManager::freeSilversTimer = 0;
        Console::Clear();
    }
    void OnProgress(Events::Event& e) { progress.push_back(static_cast<LoadingProgressEvent&>(e).persentDone); }

    ApplicationShell& Start() {
        StartupScene::Register(engine());
        engine().LoadScene(StartupScene::kName);
        return *engine().FindObjectOfType<ApplicationShell>();
    }
    /// Frames until a load ended on a screen of the type; false after 10 s of real time (the
    /// profile is read and written on workers).
    bool RunUntilScreen(ScreenType type) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            // In the first frames there may be no UI controller or no current screen yet, so both
            // are checked.
            auto* ui = UiController::InstanceIfAny();
            auto* screen = ui ? ui->GetCurrentScreen() : nullptr;
            // A screen of the right type is not enough, since one can be up while a load is still
            // running; `isInitialized` tells that the load is over.
            if (screen && screen->Type == type && engine().FindObjectOfType<ApplicationManager>()->isInitialized) return true;
        }
        return false;
    }
    std::string ScreenData() {
        if (auto* claim = dynamic_cast<CarClaimController*>(UiController::Instance()->GetCurrentScreen()))
            return claim->model + ":" + claim->price;
        auto* screen = dynamic_cast<StandInScreenController*>(UiController::Instance()->GetCurrentScreen());
        return screen && screen->data.has_value() ? std::any_cast<std::string>(screen->data) : std::string();
    }
    // Goes through LoadProfile, so a check sees what was written and not just what is in memory.
    std::shared_ptr<UserData> ReadSaved() {
        std::string error;
        return GlobalData::LoadProfile(error);
    }
    // Returns a count and not a yes or no, because several tests must tell one entry from two.
    int Logged(const std::string& prefix) {
        int n = 0;
        for (auto& e : Console::GetFullConsoleLog()) n += e.Text.rfind(prefix, 0) == 0;
        return n;
    }
    std::vector<int> progress;
};

TEST_F(GameLoadTest, OfflineFirstRunSavesANewProfileAndOpensTheClaimThenTheSecondStartReadsItBack) {
    auto& manager = Start();
    EXPECT_FALSE(manager.isOnline) << "no server configured: offline";
    ASSERT_TRUE(RunUntilScreen(ScreenType::CarClaim));
    EXPECT_EQ(progress.back(), 100);

    const CarConfig* first = ConfigurationsExtensions::GetFirstCarConfig(GlobalData::Configurations->Cars);
    ASSERT_NE(first, nullptr);
    // The claim screen must offer the first car of the configuration, at no cost.
    EXPECT_EQ(ScreenData(), first->id + ":free");

    auto saved = ReadSaved();
    ASSERT_TRUE(saved) << "the new profile is on disk";
    EXPECT_EQ(saved->UserProfileData->LastGameClientVersion, manager.clientVersion);
    EXPECT_FALSE(saved->UserProfileData->IsNewMilestonePlayer) << "offline leaves it unset";
    // At least the default amount is asked for, so that a resource gained during the load does not
    // fail the check.
    for (const auto& row : GlobalData::Configurations->ResourcesDefault)
        EXPECT_GE(UserProfileExtensions::GetResource(*saved, row.id), row.amount) << row.id;

    // The claim gave the first car; the next start then opens the map.
    EXPECT_EQ(GlobalData::UserProfile->Cars.size(), 1u);
    // The 7 silver make this profile differ from a new one, so finding the same amount after the
    // restart proves that it was read back.
    UserProfileExtensions::AddResource(*GlobalData::UserProfile, "silver", 7, "test", "na");
    const int silver = UserProfileExtensions::GetResource(*GlobalData::UserProfile, "silver");
    engine().SendApplicationQuit();

    Reset();
    Restart();
    Start();
    // A profile that already has a car goes to the map; the claim screen here would mean that a
    // new profile had been made.
    ASSERT_TRUE(RunUntilScreen(ScreenType::Map));
    EXPECT_EQ(UserProfileExtensions::GetResource(*GlobalData::UserProfile, "silver"), silver) << "read back, not new";
    EXPECT_EQ(GlobalData::UserProfile->Cars.size(), 1u);
}

// Once the configuration is in place, a race can load the scene of any track at any time of day.
TEST_F(GameLoadTest, TheLoadRegistersEveryTrackSceneOfTheConfiguration) {
    Start();
    ASSERT_TRUE(RunUntilScreen(ScreenType::CarClaim));
    ASSERT_FALSE(GlobalData::Configurations->Tracks.empty());
    for (const TrackConfig& track : GlobalData::Configurations->Tracks)
        for (const char* time : {"_day", "_evening", "_night"}) {
            // Loaded additively, so the game's own scene stays in place. The name is the track's
            // scene plus the time of day, and each one is unloaded again before the next, which
            // keeps a single track scene open at a time.
            ASSERT_TRUE(engine().LoadScene(track.scene + time, engine::LoadSceneMode::Additive)) << track.scene + time;
            engine().UnloadScene(track.scene + time);
        }
}

TEST_F(GameLoadTest, ADamagedProfileLoadsItsBackupAndAReplacedOneIsKeptAside) {
    Start();
    ASSERT_TRUE(RunUntilScreen(ScreenType::CarClaim));
    // The gold marks this profile, so that it can be recognised when it comes back from the
    // backup.
    UserProfileExtensions::AddResource(*GlobalData::UserProfile, "gold", 3, "test", "na");
    engine().SendApplicationPause(true);  // second write: the first becomes the backup
    const int gold = UserProfileExtensions::GetResource(*ReadSaved(), "gold");
    engine().SendApplicationQuit();

    // Damaged live file: the backup (one save older, with the claimed car) is taken, never a new
    // profile.
    { std::ofstream(GlobalSettings::PATH_SAVE_PROFILE, std::ios::trunc) << "garbage"; }
    Reset();
    Restart();
    Start();
    // The map shows that the backup, with its claimed car, was used; a new profile would have
    // opened the claim screen.
    ASSERT_TRUE(RunUntilScreen(ScreenType::Map));
    EXPECT_EQ(UserProfileExtensions::GetResource(*GlobalData::UserProfile, "gold"), gold) << "the backup holds the last save";
    engine().SendApplicationQuit();

    // Both damaged: a new profile, the damaged ones kept for recovery by hand.
    for (const auto& path : {GlobalSettings::PATH_SAVE_PROFILE, GlobalSettings::PATH_SAVE_PROFILE_BACKUP})
        std::ofstream(path, std::ios::trunc) << "garbage";
    Reset();
    Restart();
    Start();
    // With neither file readable the game starts over, and a profile without a car opens the claim
    // screen.
    ASSERT_TRUE(RunUntilScreen(ScreenType::CarClaim));
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder()))
        kept += entry.path().filename().string().ends_with(".corrupt");
    // One for the live file and one for its backup.
    EXPECT_EQ(kept, 2);
    EXPECT_TRUE(ReadSaved()) << "the new profile is written";
}

TEST_F(GameLoadTest, PauseSavesStopsGameTimeAndResumeRestartsTheOfflineClock) {
    auto& manager = Start();
    // No profile is loaded at this point, so a save here would write an empty one over whatever
    // the player had.
    engine().SendApplicationPause(true);
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / "profile.save")) << "nothing saved before a load finished";
    engine().SendApplicationPause(false);
    ASSERT_TRUE(RunUntilScreen(ScreenType::CarClaim));
    EXPECT_GT(manager.DelayedCallCount(), 0u) << "timer checks armed";

    UserProfileExtensions::AddResource(*GlobalData::UserProfile, "silver", 11, "test", "na");
    // This sets the pending mark, so that the check below can show the save on pause clearing it.
    EventManager::DispatchEvent("SAVE_GAME");
    const int silver = UserProfileExtensions::GetResource(*GlobalData::UserProfile, "silver");
    engine().SendApplicationFocus(false);
    engine().SendApplicationPause(true);
    EXPECT_EQ(UserProfileExtensions::GetResource(*ReadSaved(), "silver"), silver) << "saved on pause";
    EXPECT_FALSE(manager.isSaveProfile);
    EXPECT_EQ(manager.DelayedCallCount(), 0u) << "delayed calls cancelled";

    // Frames go on being ticked while paused, so an unchanged time means that the clock was held
    // and not that nothing ran.
    const float gameTime = engine::Time::TimeSinceStart();
    Frames(30);
    EXPECT_EQ(engine::Time::TimeSinceStart(), gameTime) << "game time stands still in the background";

    engine().SendApplicationPause(false);
    engine().SendApplicationFocus(true);
    EXPECT_GT(manager.DelayedCallCount(), 0u) << "offline resume arms the timers again";
    Frames(3);
    EXPECT_GT(engine::Time::TimeSinceStart(), gameTime);
    EXPECT_EQ(Logged("(ApplicationManager) RestoreOnline"), 0) << "offline never restores against a server";

    // Quit saves too.
    UserProfileExtensions::AddResource(*GlobalData::UserProfile, "silver", 5, "test", "na");
    engine().SendApplicationQuit();
    // Only the 5 silver added after the resume can tell the save on quit from the one on pause.
    EXPECT_EQ(UserProfileExtensions::GetResource(*ReadSaved(), "silver"), silver + 5);
}

TEST_F(GameLoadTest, ASaveThatFailsOnPauseIsLoggedAndStaysPendingForTheNextOne) {
    auto& manager = Start();
    ASSERT_TRUE(RunUntilScreen(ScreenType::CarClaim));
    // Saves started by the load must be over first, or one of them could run into the blocker set
    // up below.
    DoInBackground::WaitForAll(10);
    const auto blocker = dataFolder() / "profile.save.new";  // the write cannot make its new file
    // A directory stands where the save would create its file, and the entry inside keeps a plain
    // remove from clearing it away.
    std::filesystem::create_directories(blocker / "in the way");
    UserProfileExtensions::AddResource(*GlobalData::UserProfile, "silver", 7, "test", "na");
    EventManager::DispatchEvent("SAVE_GAME");
    engine().SendApplicationPause(true);
    // The mark must outlast the failure, since it is what makes the next chance to save try again.
    EXPECT_TRUE(manager.isSaveProfile) << "still to be saved";
    EXPECT_EQ(Logged("(ApplicationManager) save on pause failed"), 1);

    std::filesystem::remove_all(blocker);
    const int silver = UserProfileExtensions::GetResource(*GlobalData::UserProfile, "silver");
    // With the blocker gone, quitting retries the pending save; the amount read back includes the
    // 7 silver that the pause could not write.
    engine().SendApplicationQuit();
    EXPECT_FALSE(manager.isSaveProfile);
    EXPECT_EQ(UserProfileExtensions::GetResource(*ReadSaved(), "silver"), silver);
}

TEST_F(GameLoadTest, DeferredSaveWritesAtTheFifthPendingOverlayAndManySignalsCountOnce) {
    auto& manager = Start();
    ASSERT_TRUE(RunUntilScreen(ScreenType::CarClaim));
    manager.isSaveProfile = false;  // what the load itself signalled
    const int before = Logged("[Global Data] Save LOCAL profile");
    // Stands for one overlay being shown: it starts the deferred-save routine and gives it three
    // frames to run.
    auto overlay = [&] { engine::RoutineId id = manager.StartRoutine(manager.SaveAndSyncronizeShedulled()); (void)id; Frames(3); };
    overlay();  // nothing pending: not counted
    EXPECT_EQ(manager.savedCount, 0);
    // Ten signals before each of four overlays give a count of 4 and not 40, because a signal only
    // sets the pending mark and the overlay does the counting.
    for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < 10; ++k) EventManager::DispatchEvent("SAVE_GAME");
        overlay();
    }
    EXPECT_EQ(manager.savedCount, 4);
    EXPECT_EQ(Logged("[Global Data] Save LOCAL profile"), before);
    EventManager::DispatchEvent("SAVE_GAME");
    overlay();
    // The fifth overlay starts the write on a worker, so its log entry can take a while to appear.
    // The loop ends after 5000 rounds if it never does.
    for (int i = 0; i < 5000 && Logged("[Global Data] Save LOCAL profile") == before; ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Frames(1);
    // Exactly one write for the five overlays, after which the count starts again from 0.
    EXPECT_EQ(Logged("[Global Data] Save LOCAL profile"), before + 1);
    EXPECT_EQ(manager.savedCount, 0);
}

TEST(TimeScalePauseTest, TwoPausesAndOneUnpauseRestoreTheScaleBeforeTheFirst) {
    // Declared before the engine, so it is destroyed after it and the folder exists for as long as
    // the engine may use it.
    testing_support::TempFolder data;
    engine::Engine engine(engine::Paths{data.path(), testing_support::AssetsFolder()});
    engine::Time::SetTimeScale(0.5f);
    ApplicationManager::Pause();
    // The second pause must not remember the paused scale in place of 0.5, or the single unpause
    // below would restore the wrong one.
    ApplicationManager::Pause();
    EXPECT_TRUE(ApplicationManager::IsPaused());
    ApplicationManager::Unpause();
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
    // The defaults ignore what was set earlier: the scale becomes 1, not 0.5.
    ApplicationManager::ResetTimeDefaults();
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);
}

TEST_F(GameLoadTest, AnExceptionFromAnyThreadShowsOneErrorDialogAndReloadsWhenItCloses) {
    auto& manager = Start();
    ASSERT_TRUE(RunUntilScreen(ScreenType::CarClaim));
    progress.clear();
    // Joined at once, so the report has been made before the next frame, which is the one that
    // shows the dialog.
    std::thread([] { engine::Log::Exception("boom", "at worker"); }).join();
    Frames(1);
    auto* dialog = engine().FindObjectOfType<ErrorDialogController>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Logged("Unhandled EXCEPTION:boom\nat worker"), 1);
    EXPECT_EQ(progress, std::vector<int>{15});

    engine::Log::Exception("again");
    Frames(2);
    EXPECT_EQ(engine().FindObjectsOfType<ErrorDialogController>().size(), 1u) << "no second dialog";
    // While the dialog is open, a further exception is not handled as a new unhandled one, so it
    // gets neither a log entry of that kind nor a second dialog.
    EXPECT_EQ(Logged("Unhandled EXCEPTION:again"), 0);

    // The reload begins only when the dialog closes, and it must reach the same screen as a normal
    // load.
    dialog->Close(true);
    ASSERT_TRUE(RunUntilScreen(ScreenType::CarClaim));
    EXPECT_EQ(progress.back(), 100) << "loaded again";
    EXPECT_TRUE(manager.isInitialized);
}

// The recovery's reload must not leave the old profile's scheduled updates ticking under the new load.
TEST_F(GameLoadTest, AReloadStopsTheScheduledUpdatesUntilItHasLoaded) {
    auto& manager = Start();
    ASSERT_TRUE(RunUntilScreen(ScreenType::CarClaim));
    auto* updates = UserShedulledUpdatesManager::Instance();
    ASSERT_TRUE(updates->IsUpdating());
    manager.LoadGame();
    // Checked with no frame in between, so the updates must stop inside the LoadGame call itself
    // and not at some later step of the load.
    EXPECT_FALSE(updates->IsUpdating());
    EXPECT_TRUE(manager.IsLoading());
    ASSERT_TRUE(RunUntilScreen(ScreenType::CarClaim));
    EXPECT_TRUE(updates->IsUpdating()) << "started again by the load";
    EXPECT_FALSE(manager.IsLoading());
}

// A built-in configuration that does not read: the analytics error report, its dialog, then quit.
TEST_F(GameLoadTest, AnUnreadableBuiltInConfigurationIsReportedShownAndQuits) {
    auto garbage = std::make_shared<engine::TextAsset>();
    garbage->text = "bm90IGEgY29uZmlndXJhdGlvbg==";
    // Registered before Start under the path of the built-in configuration, so that the load reads
    // this text instead.
    engine().resources().Register(GlobalSettings::PATH_CONFIG_INBUILD, garbage);
    std::vector<LogAppErrorEvent::Table> errors;
    std::vector<LogAppEventType> basic;
    // A lambda cannot be compared with another, so the handler is identified by its owner and a
    // key. The two listeners use different keys, 1 and 2.
    EventManager::AddEventListener(LogAppErrorEvent::ID, Events::EventHandler::Keyed(this, 1, [&](Events::Event& e) {
        auto& report = static_cast<LogAppErrorEvent&>(e);
        EXPECT_EQ(report.EventType, LogAppEventType::Error);
        errors.push_back(report.Parameters);
    }));
    EventManager::AddEventListener(LogAppBasicEvent::ID, Events::EventHandler::Keyed(this, 2, [&](Events::Event& e) {
        basic.push_back(static_cast<LogAppBasicEvent&>(e).EventType);
    }));
    Start();
    ErrorDialogController* dialog = nullptr;
    for (int i = 0; i < 300 && !dialog; ++i) {
        Frames(1);
        dialog = engine().FindObjectOfType<ErrorDialogController>();
    }
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(errors, (std::vector<LogAppErrorEvent::Table>{{{"Message", "error_parsing_data"}, {"TechInfo", "config"}}}));
    EXPECT_EQ(std::count(basic.begin(), basic.end(), LogAppEventType::Error), 0) << "not a basic report";
    // The player must have seen the dialog first: quitting is requested only after it closes.
    EXPECT_FALSE(engine().quitRequested());
    dialog->Close(true);
    Frames(2);
    EXPECT_TRUE(engine().quitRequested());
    // An empty function is enough here, as the owner and key identify the handler. The listeners
    // refer to local variables, so they must be gone before the test returns.
    EventManager::RemoveEventListener(LogAppErrorEvent::ID, Events::EventHandler::Keyed(this, 1, {}));
    EventManager::RemoveEventListener(LogAppBasicEvent::ID, Events::EventHandler::Keyed(this, 2, {}));
}

TEST_F(GameLoadTest, AnExceptionBeforeTheUiExistsIsLoggedAndRestartsTheLoad) {
    auto& manager = Start();
    Frames(1);
    // Removing the controller recreates the moment before the UI exists; the frame after it lets
    // the removal take effect.
    engine().Destroy(*engine().Find("UiController"));
    Frames(1);
    ASSERT_FALSE(UiController::IsInstantiated());
    manager.HandleUnhandledError("early", "stack");
    EXPECT_EQ(Logged("Unhandled EXCEPTION:early"), 1);
    // With no UI to show a dialog, the load is restarted straight away, which adds a second entry
    // to the first one.
    EXPECT_EQ(Logged("(ApplicationManager) LoadGame"), 2) << "the sign-in's load and the restart";
}

TEST_F(GameLoadTest, TheFreeSilverCooldownOutlivesAReloadAndFallsAtRealSpeed) {
    auto& manager = Start();
    ASSERT_TRUE(RunUntilScreen(ScreenType::CarClaim));
    manager.StartAdsFreeSilversTimer(2);
    Frames(15);
    // Restarting with the time left must replace the running countdown. If both ran on, the timer
    // would fall twice as fast and miss the value checked below.
    manager.StartAdsFreeSilversTimer(ApplicationManager::freeSilversTimer);  // focus restarts it
    manager.LoadGame();
    Frames(15);
    // The two runs of 15 frames take one second off the 2, so a frame counts for 1/30 s. The
    // reload between them neither resets nor stops the timer.
    EXPECT_NEAR(ApplicationManager::freeSilversTimer, 1.f, 0.05f);
    // At that rate 40 frames are about 1.33 s, more than the second that is left, so the timer
    // must stop at exactly 0 and not go below it.
    Frames(40);
    EXPECT_EQ(ApplicationManager::freeSilversTimer, 0.f);
}

}  // namespace
