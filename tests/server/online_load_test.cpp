/** @file online_load_test.cpp The online game load against the project's game server. */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/application_shell.h"
#include "app/profile_server_actions.h"
#include "app/startup_scene.h"
#include "config/configurations.h"
#include "core/do_in_background.h"
#include "core/routine_utils.h"
#include "core/event_manager.h"
#include "engine/resources.h"
#include "game_store.h"
#include "network_fixture.h"
#include "platform/social_sign_in.h"
#include "profile/base64.h"
#include "profile/security_utils.h"
#include "profile/user_data.h"
#include "server/network_constants.h"
#include "server/network_manager.h"
#include "server/network_utils.h"
#include "server/server_address.h"
#include "services/game_social_account_utils.h"
#include "services/log_app_init_event.h"
#include "state/global_data.h"
#include "state/global_settings.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/loading_progress_event.h"
#include "ui/splash_screen_controller.h"
#include "ui/stand_in_controllers.h"
#include "ui/ui_controller.h"

namespace {

using testing_support::EngineTest;
using testing_support::LocalGameServer;
using testing_support::TempFolder;

constexpr const char* kKey = "online test key";

class OnlineLoadTest : public EngineTest {
protected:
    OnlineLoadTest() {
        beforeEngineEnds = [] { DoInBackground::WaitForAll(10); };  // a restart under a save in flight
        Reset();
        EventManager::AddEventListener(LoadingProgressEvent::ID, Events::EventHandler::Bind(this, &OnlineLoadTest::OnProgress));
    }
    ~OnlineLoadTest() override {
        DoInBackground::WaitForAll(10);  // a save in flight must not outlive the test
        EventManager::RemoveEventListener(LoadingProgressEvent::ID, Events::EventHandler::Bind(this, &OnlineLoadTest::OnProgress));
        ServerAddress::ClearCommandLineValue();
        platform::SocialSignIn::Instance() = platform::SocialSignIn();  // the sign-in outlives an engine
        GameSocialAccountUtils::SetSocialPlatform(SocialNetworkType::GOOGLE_PLAY);
        Reset();
    }
    static void Reset() {
        GlobalData::UserProfile.reset();
        GlobalData::Configurations.reset();
        GlobalData::GameSettings.reset();
        GlobalData::IsDebugLog = true;
        Console::Clear();
    }
    void OnProgress(Events::Event& e) {
        progress.push_back(static_cast<LoadingProgressEvent&>(e).persentDone);
        if (onProgress) onProgress(progress.back());
    }

    /// The built-in document with its "configurationVersion" set, as the server hands it out.
    std::string ServerConfig(int version) {
        auto asset = engine().resources().Load<engine::TextAsset>(GlobalSettings::PATH_CONFIG_INBUILD);
        auto document = SecurityUtils::Decrypt(*Base64::Decode(asset->text), SecurityUtils::ConfigPassPhrase());
        auto json = nlohmann::json::parse(*document);
        bool set = false;
        for (auto& constant : json["Constants"])
            if (constant["id"] == "configurationVersion") constant["value"] = std::to_string(version), set = true;
        if (!set) json["Constants"].push_back({{"id", "configurationVersion"}, {"value", std::to_string(version)}});
        return Base64::Encode(*SecurityUtils::Encrypt(json.dump(), kKey));
    }
    std::map<std::string, std::string> Params(int gameVersion, int configVersion) {
        return {{"game_version", std::to_string(gameVersion)},
                {"config_version_1", std::to_string(configVersion)},
                {"config_key_1", kKey},
                {"config_1", ServerConfig(configVersion)}};
    }
    /// An empty address starts offline.
    ApplicationManager& Start(const std::string& url) {
        std::string error;
        if (url.empty()) ServerAddress::ClearCommandLineValue();
        else EXPECT_TRUE(ServerAddress::SetCommandLineValue(url, error)) << error;
        StartupScene::Register(engine());
        engine().LoadScene(StartupScene::kName);
        return *engine().FindObjectOfType<ApplicationManager>();
    }
    /// Frames in real time until the condition holds; false after 15 s.
    bool Pump(const std::function<bool()>& condition) {
        auto last = std::chrono::steady_clock::now();
        const auto end = last + std::chrono::seconds(15);
        while (!condition()) {
            if (last > end) {
                for (auto& e : Console::GetFullConsoleLog()) std::cerr << e.Text << "\n";
                for (int p : progress) std::cerr << "progress " << p << "\n";
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const auto now = std::chrono::steady_clock::now();
            engine().Tick(std::chrono::duration<float>(now - last).count());
            last = now;
        }
        return true;
    }
    bool OnScreen(ScreenType type) {
        auto* manager = engine().FindObjectOfType<ApplicationManager>();
        auto* ui = UiController::InstanceIfAny();
        auto* screen = ui ? ui->GetCurrentScreen() : nullptr;
        return manager && manager->isInitialized && screen && screen->Type == type;
    }
    int Logged(const std::string& prefix) {
        int n = 0;
        for (auto& e : Console::GetFullConsoleLog()) n += e.Text.rfind(prefix, 0) == 0;
        return n;
    }
    /// The open dialog of that name (its template's object carries the name), or none.
    DialogController* OpenDialog(const std::string& name) {
        for (auto* d : engine().FindObjectsOfType<DialogController>()) {
            auto* standIn = dynamic_cast<StandInDialogController*>(d);
            const std::string& objectName = d->gameObject().name();
            if (d->IsOpened() && ((standIn && standIn->dialogName == name) ||
                                  (objectName.size() >= name.size() &&
                                   objectName.compare(objectName.size() - name.size(), name.size(), name) == 0)))
                return d;
        }
        return nullptr;
    }
    bool DialogOpen(const std::string& name) { return OpenDialog(name) != nullptr; }
    /// Frames of a tenth of a second of engine time each while no request is on its way to a
    /// server, so that waiting for one that is down passes quickly, and of real time while one
    /// is, so that a live server has its time to answer; notes every error dialog seen open.
    bool RunFast(const std::function<bool()>& condition) {
        auto last = std::chrono::steady_clock::now();
        const auto end = last + std::chrono::seconds(20);
        while (!condition()) {
            if (last > end) {
                for (auto& e : Console::GetFullConsoleLog()) std::cerr << e.Text << "\n";
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const auto now = std::chrono::steady_clock::now();
            auto* network = NetworkManager::InstanceIfAny();
            const bool answering = network && network->InProgressCount() > 0;
            engine().Tick(answering ? std::chrono::duration<float>(now - last).count() : 0.1f);
            last = now;
            for (const char* name : {DialogNameConstants::ERROR_INTERNET_DISABLED, DialogNameConstants::ERROR_SERVER_TIMEOUT})
                if (DialogOpen(name)) seenDialogs.insert(name);
        }
        return true;
    }
    static std::string ReadAll(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void StartAfterTheServerLostItsPlayers(bool signedIn);
    std::vector<int> progress;
    std::function<void(int)> onProgress;
    std::set<std::string> seenDialogs;
    TempFolder serverState;
};

TEST_F(OnlineLoadTest, ANewPlayerDownloadsTheConfigurationAndGetsANewProfileBoundToTheServerUid) {
    LocalGameServer server((serverState.path() / "db.sqlite").string(), 0, Params(0, 3));
    auto& manager = Start(server.Url());
    ASSERT_TRUE(manager.isOnline);
    ASSERT_TRUE(Pump([&] { return OnScreen(ScreenType::CarClaim); }));
    EXPECT_EQ(progress, (std::vector<int>{5, 15, 30, 60, 80, 100}));
    EXPECT_EQ(manager.configVersion, 3);
    EXPECT_TRUE(std::filesystem::exists(GlobalSettings::PATH_CONFIG_LOADED)) << "the download is stored";
    const auto& data = *GlobalData::UserProfile->UserProfileData;
    EXPECT_TRUE(GlobalData::UserProfile->isNewPlayer);
    EXPECT_TRUE(data.IsNewMilestonePlayer);
    EXPECT_EQ(data.SessionNum, 1);
    ASSERT_TRUE(data.IdRelease);
    const std::string uid = *data.IdRelease;
    EXPECT_FALSE(uid.empty()) << "bound to the server's uid";
    EXPECT_EQ(Logged("[NetworkUtils] Request new config"), 1);

}

TEST_F(OnlineLoadTest, AReturningPlayerKeepsTheStoredConfigurationAndTheLocalProfile) {
    LocalGameServer server((serverState.path() / "db.sqlite").string(), 0, Params(0, 3));
    Start(server.Url());
    ASSERT_TRUE(Pump([&] { return OnScreen(ScreenType::CarClaim); }));
    const std::string uid = *GlobalData::UserProfile->UserProfileData->IdRelease;
    Reset();
    Restart();
    Start(server.Url());
    ASSERT_TRUE(Pump([&] { return OnScreen(ScreenType::CarClaim); }));
    EXPECT_EQ(Logged("[NetworkUtils] Request new config"), 0);
    EXPECT_EQ(*GlobalData::UserProfile->UserProfileData->IdRelease, uid);
    EXPECT_FALSE(GlobalData::UserProfile->isNewPlayer);
}

TEST_F(OnlineLoadTest, AStoredConfigurationThatDoesNotDecipherIsDownloadedAgain) {
    LocalGameServer server((serverState.path() / "db.sqlite").string(), 0, Params(0, 3));
    Start(server.Url());
    ASSERT_TRUE(Pump([&] { return OnScreen(ScreenType::CarClaim); }));
    const std::string good = ReadAll(GlobalSettings::PATH_CONFIG_LOADED);
    Reset();
    Restart();
    { std::ofstream(GlobalSettings::PATH_CONFIG_LOADED, std::ios::trunc) << "bm90IGEgY29uZmlndXJhdGlvbg=="; }
    auto& manager = Start(server.Url());
    ASSERT_TRUE(Pump([&] { return OnScreen(ScreenType::CarClaim); }));
    EXPECT_EQ(Logged("[NetworkUtils] Request new config"), 1);
    EXPECT_EQ(manager.configVersion, 3);
    EXPECT_EQ(ReadAll(GlobalSettings::PATH_CONFIG_LOADED), good) << "the damaged copy is replaced";
}

TEST_F(OnlineLoadTest, ANewerServerConfigurationIsDownloadedAgain) {
    {
        LocalGameServer server((serverState.path() / "db.sqlite").string(), 0, Params(0, 3));
        Start(server.Url());
        ASSERT_TRUE(Pump([&] { return OnScreen(ScreenType::CarClaim); }));
    }
    Reset();
    Restart();
    LocalGameServer server((serverState.path() / "db.sqlite").string(), 0, Params(0, 4));
    auto& manager = Start(server.Url());
    ASSERT_TRUE(Pump([&] { return OnScreen(ScreenType::CarClaim); }));
    EXPECT_EQ(manager.configVersion, 4);
    EXPECT_EQ(Logged("[NetworkUtils] Request new config"), 1);
}

TEST_F(OnlineLoadTest, AnOutdatedClientShowsItsDialogAndQuitsWhenItCloses) {
    engine().device().applicationVersion = "1.12.3";
    LocalGameServer server((serverState.path() / "db.sqlite").string(), 0, Params(11204, 1));
    Start(server.Url());
    DialogController* dialog = nullptr;
    ASSERT_TRUE(Pump([&] {
        dialog = OpenDialog(DialogNameConstants::ERROR_CLIENT_IS_OUTDATED);
        return dialog != nullptr;
    }));
    EXPECT_EQ(Logged("[ApplicationManager] Client is outdated (11203), new version 11204"), 1);
    EXPECT_FALSE(engine().quitRequested());
    dialog->Close(true);
    ASSERT_TRUE(Pump([&] { return engine().quitRequested(); }));
    EXPECT_FALSE(std::filesystem::exists(GlobalSettings::PATH_SAVE_PROFILE)) << "nothing loaded";
}

// A player signed in to the social service on a new device gets the profile saved from the old one.
TEST_F(OnlineLoadTest, ASignedInPlayerOnANewDeviceGetsTheSaveFromTheServer) {
    platform::SocialSignIn::Instance().SetAvailableAccount("social-account-1");
    LocalGameServer server((serverState.path() / "db.sqlite").string(), 0, Params(0, 3));
    Start(server.Url());
    ASSERT_TRUE(Pump([&] { return OnScreen(ScreenType::CarClaim); }));
    const std::string uid = *GlobalData::UserProfile->UserProfileData->IdRelease;
    // The account's own name, so the nickname rule keeps the marker.
    GlobalData::UserProfile->UserProfileData->SocialAccounts.GPGsNickname = "Old device";
    GlobalData::UserProfile->UserProfileData->Nickname = "Old device";
    auto saved = NetworkUtils::SaveToServer();
    ASSERT_TRUE(Pump([&] { return saved->IsCompleted(); }));
    ASSERT_TRUE(saved->Result());

    Reset();
    Restart();
    std::filesystem::remove(GlobalSettings::PATH_SAVE_PROFILE);  // the new device has no profile
    std::filesystem::remove(GlobalSettings::PATH_SAVE_PROFILE_BACKUP);
    Start(server.Url());
    ASSERT_TRUE(Pump([&] { return OnScreen(ScreenType::CarClaim) || OnScreen(ScreenType::Map); }));
    EXPECT_EQ(Logged("[ApplicationManager] Save loaded from server"), 1);
    EXPECT_EQ(GlobalData::UserProfile->UserProfileData->Nickname, "Old device");
    EXPECT_EQ(*GlobalData::UserProfile->UserProfileData->IdRelease, uid);
    EXPECT_FALSE(GlobalData::UserProfile->isNewPlayer);
}

// A profile linked to Facebook signs in there again during the load, and on the store's platform
// with Sign in with Apple when that is linked too; their answers, which come while the load still
// saves, do not stop it. The load reports the init under its own name.
TEST_F(OnlineLoadTest, AProfileLinkedToOtherServicesSignsInToThemAgainWithoutStoppingTheLoad) {
    int inits = 0;
    EventManager::AddEventListener(LogAppInitEvent::ID, Events::EventHandler::Keyed(this, 7, [&](Events::Event&) { ++inits; }));
    auto& signIn = platform::SocialSignIn::Instance();
    LocalGameServer server((serverState.path() / "db.sqlite").string(), 0, Params(0, 3));
    Start(server.Url());
    ASSERT_TRUE(Pump([&] { return OnScreen(ScreenType::CarClaim); }));
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(signIn.SignInCount(SocialNetworkType::FACEBOOK), 0) << "no Facebook id: the platform account is copied";
    auto& accounts = GlobalData::UserProfile->UserProfileData->SocialAccounts;
    accounts.FacebookId = "fb-1";
    accounts.SingInWithApple = "siwa-1";
    engine().SendApplicationPause(true);

    for (const auto platform : {SocialNetworkType::GOOGLE_PLAY, SocialNetworkType::APPLE}) {
        SCOPED_TRACE(ToString(platform));
        Reset();
        Restart();
        signIn = platform::SocialSignIn();
        // A Facebook login needs the primary account signed in.
        signIn.SetAvailableAccount("primary-1");
        signIn.AskSignInAtStart();
        Start(server.Url()).socialPlatform = platform;
        // The first start claimed the first car: later starts open the map.
        ASSERT_TRUE(Pump([&] { return OnScreen(ScreenType::Map); }));
        Frames(3);
        EXPECT_TRUE(OnScreen(ScreenType::Map));
        EXPECT_EQ(signIn.SignInCount(SocialNetworkType::FACEBOOK), 1);
        EXPECT_EQ(signIn.SignInCount(SocialNetworkType::SIGN_IN_WITH_APPLE), platform == SocialNetworkType::APPLE ? 1 : 0);
        EXPECT_EQ(Logged("(ApplicationManager) RestoreOnline"), 0) << "no restore in the middle of the load";
    }
    EXPECT_EQ(inits, 3);
    EventManager::RemoveEventListener(LogAppInitEvent::ID, Events::EventHandler::Keyed(this, 7, {}));
}

// A damaged slot on the server counts as none: the player starts on this device's profile, and
// the next save to the server makes the slot readable again.
TEST_F(OnlineLoadTest, AnUnreadableServerSaveCountsAsNoneSoTheLocalProfileIsKeptAndBound) {
    platform::SocialSignIn::Instance().SetAvailableAccount("social-account-2");
    Start("");
    ASSERT_TRUE(Pump([&] { return OnScreen(ScreenType::CarClaim); })) << "an offline profile without a uid";
    ASSERT_FALSE(GlobalData::UserProfile->UserProfileData->IdRelease.value_or("").size());
    // The account's own name, so the nickname rule keeps the marker.
    GlobalData::UserProfile->UserProfileData->SocialAccounts.GPGsNickname = "This device";
    GlobalData::UserProfile->UserProfileData->Nickname = "This device";
    engine().SendApplicationPause(true);

    const std::string database = (serverState.path() / "db.sqlite").string();
    std::string uid;
    {
        game_server::GameStore store(database);
        uid = store.CreatePlayer();
        store.BindSocial(uid, static_cast<std::int64_t>(GameSocialAccountUtils::SocialPlatform()), "social-account-2");
        store.SetSlot(uid, NetworkConstants::PLAYER_PARAM_SAVE, "\"not a save at all\"");
    }
    LocalGameServer server(database, 0, Params(0, 3));
    Reset();
    Restart();
    Start(server.Url());
    ASSERT_TRUE(Pump([&] { return OnScreen(ScreenType::Map); })) << "the local profile owns the claimed car";
    EXPECT_FALSE(DialogOpen(DialogNameConstants::ERROR_SERVER_TIMEOUT));
    EXPECT_EQ(Logged("[NetworkUtils] Save from server didn't load"), 1);
    const auto& data = *GlobalData::UserProfile->UserProfileData;
    EXPECT_EQ(data.Nickname, "This device") << "the local profile, not a new one";
    EXPECT_FALSE(GlobalData::UserProfile->isNewPlayer);
    EXPECT_EQ(data.IdRelease.value_or(""), uid) << "bound to the account of the slot";
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder()))
        EXPECT_EQ(entry.path().filename().string().find(GlobalData::kReplacedSuffix), std::string::npos)
            << "nothing set aside: " << entry.path();

    auto saved = NetworkUtils::SaveToServer();
    ASSERT_TRUE(Pump([&] { return saved->IsCompleted(); }));
    ASSERT_TRUE(saved->Result());
    auto load = NetworkUtils::LoadFromServer("");
    ASSERT_TRUE(Pump([&] { return load->IsCompleted(); }));
    ASSERT_TRUE(load->Result().ok);
    ASSERT_TRUE(load->Result().profile) << "the slot reads again";
    EXPECT_EQ(load->Result().profile->UserProfileData->Nickname, "This device");
}

// The profile dialog's load: another server account is refused and nothing changes; the
// account's own save is written before the rest of the folder goes, and the game reloads on it.
TEST_F(OnlineLoadTest, LoadProgressRefusesAnotherAccountAndStoresTheOwnSaveBeforeClearing) {
    auto& signIn = platform::SocialSignIn::Instance();
    signIn.SetAvailableAccount("p1");
    signIn.AskSignInAtStart();
    LocalGameServer server((serverState.path() / "db.sqlite").string(), 0, Params(0, 3));
    Start(server.Url());
    ASSERT_TRUE(Pump([&] { return OnScreen(ScreenType::CarClaim); }));
    ASSERT_TRUE(GameSocialAccountUtils::IsAuthenticated());
    auto& data = *GlobalData::UserProfile->UserProfileData;
    const std::string uid = data.IdRelease.value_or("");
    ASSERT_FALSE(uid.empty());
    data.Flag = "DE";
    auto saved = NetworkUtils::SaveToServer();
    ASSERT_TRUE(Pump([&] { return saved->IsCompleted(); }));
    ASSERT_TRUE(saved->Result());
    data.Flag = "FR";
    ASSERT_FALSE(GlobalData::SaveProfile(GlobalData::UserProfile));
    const std::filesystem::path stray = dataFolder() / "stray.bin";
    { std::ofstream(stray) << "not the game's"; }
    auto splashUp = [] { return SplashScreenController::Instance() && SplashScreenController::Instance()->IsActive(); };

    // A profile bound to no server account: the server answers with the signed-in account's.
    data.IdRelease.reset();
    RoutineUtils::Start(ProfileServerActions::LoadSave());
    ASSERT_TRUE(Pump([&] { return Logged("[UserProfileTabController] LoadSave error, different accounts  " + uid) == 1 && !splashUp(); }));
    EXPECT_EQ(GlobalData::Profile()->Flag.value_or(""), "FR") << "no change";
    EXPECT_FALSE(GlobalData::Profile()->IdRelease);
    EXPECT_TRUE(std::filesystem::exists(stray));
    EXPECT_FALSE(DialogOpen(DialogNameConstants::ERROR_SERVER_TIMEOUT_CLOSE_BUTTON)) << "refused without a dialog";

    data.IdRelease = uid;
    const auto before = GlobalData::UserProfile;
    RoutineUtils::Start(ProfileServerActions::LoadSave());
    ASSERT_TRUE(Pump([&] {
        auto* manager = engine().FindObjectOfType<ApplicationManager>();
        return GlobalData::UserProfile != before && manager && manager->isInitialized;
    })) << "reloaded";
    EXPECT_EQ(GlobalData::Profile()->Flag.value_or(""), "DE") << "the server's save";
    EXPECT_FALSE(std::filesystem::exists(stray)) << "the folder's other files go";
    EXPECT_TRUE(std::filesystem::exists(GlobalSettings::PATH_SAVE_PROFILE_BACKUP)) << "the replaced profile stays as the backup";
    EXPECT_TRUE(std::filesystem::exists(GlobalSettings::PATH_CONFIG_LOADED));
}

// A slot the load cannot read as a save is an error to "Load progress", as a failed answer is:
// the player is told, and nothing changes.
TEST_F(OnlineLoadTest, LoadProgressShowsTheErrorDialogForAnUnreadableServerSave) {
    platform::SocialSignIn::Instance().SetAvailableAccount("p1");
    platform::SocialSignIn::Instance().AskSignInAtStart();
    LocalGameServer server((serverState.path() / "db.sqlite").string(), 0, Params(0, 3));
    Start(server.Url());
    ASSERT_TRUE(Pump([&] { return OnScreen(ScreenType::CarClaim); }));
    ASSERT_TRUE(GameSocialAccountUtils::IsAuthenticated());
    auto set = NetworkManager::Instance()->Queue(
        std::make_shared<RequestSetPlayerParam>(nlohmann::json{{NetworkConstants::PLAYER_PARAM_SAVE, "not a save"}}));
    ASSERT_TRUE(Pump([&] { return set->IsFinished(); }));
    GlobalData::Profile()->Flag = "FR";
    const auto before = GlobalData::UserProfile;
    auto splashUp = [] { return SplashScreenController::Instance() && SplashScreenController::Instance()->IsActive(); };

    RoutineUtils::Start(ProfileServerActions::LoadSave());
    ASSERT_TRUE(Pump([&] { return DialogOpen(DialogNameConstants::ERROR_SERVER_TIMEOUT_CLOSE_BUTTON); }));
    EXPECT_EQ(Logged("[NetworkUtils] Save from server didn't load"), 1);
    OpenDialog(DialogNameConstants::ERROR_SERVER_TIMEOUT_CLOSE_BUTTON)->Close(false);
    ASSERT_TRUE(Pump([&] { return !splashUp(); }));
    EXPECT_EQ(GlobalData::UserProfile, before) << "no reload";
    EXPECT_EQ(GlobalData::Profile()->Flag.value_or(""), "FR");
}

/// The server's state file and its journal, gone as when the server is set up again from nothing.
void RemoveDatabase(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().rfind("db.sqlite", 0) == 0) std::filesystem::remove(entry.path());
}

// A server set up again from nothing no longer knows the player's uid: the load asks for a new
// account (once), keeps the local profile and binds it to that account, so the next save to the
// server fills it. Signed in or not, the player reaches the hub and never sees a time-out.
void OnlineLoadTest::StartAfterTheServerLostItsPlayers(bool signedIn) {
    if (signedIn) platform::SocialSignIn::Instance().SetAvailableAccount("social-account-4");
    const std::string database = (serverState.path() / "db.sqlite").string();
    std::string oldUid;
    {
        LocalGameServer server(database, 0, Params(0, 3));
        Start(server.Url());
        ASSERT_TRUE(Pump([&] { return OnScreen(ScreenType::CarClaim); }));
        oldUid = GlobalData::UserProfile->UserProfileData->IdRelease.value_or("");
        ASSERT_FALSE(oldUid.empty());
        // The account's own name, so the nickname rule keeps the marker.
        GlobalData::UserProfile->UserProfileData->SocialAccounts.GPGsNickname = "Kept";
        GlobalData::UserProfile->UserProfileData->Nickname = "Kept";
        engine().SendApplicationPause(true);
    }
    RemoveDatabase(serverState.path());
    LocalGameServer server(database, 0, Params(0, 3));
    Reset();
    Restart();
    Start(server.Url());
    ASSERT_TRUE(RunFast([&] { return OnScreen(ScreenType::Map); })) << "the claimed car opens the hub";
    EXPECT_TRUE(seenDialogs.empty()) << *seenDialogs.begin();
    EXPECT_EQ(Logged("(ApplicationManager) The server does not know uid " + oldUid), 1);
    const auto& data = *GlobalData::UserProfile->UserProfileData;
    EXPECT_EQ(data.Nickname, "Kept");
    EXPECT_FALSE(GlobalData::UserProfile->isNewPlayer);
    const std::string newUid = data.IdRelease.value_or("");
    EXPECT_FALSE(newUid.empty());
    EXPECT_NE(newUid, oldUid);
    EXPECT_EQ(NetworkManager::Instance()->AuthenticatedWithUid(), newUid);
    if (!signedIn) return;

    auto saved = NetworkUtils::SaveToServer();
    ASSERT_TRUE(Pump([&] { return saved->IsCompleted(); }));
    ASSERT_TRUE(saved->Result());
    auto load = NetworkUtils::LoadFromServer(newUid);
    ASSERT_TRUE(Pump([&] { return load->IsCompleted(); }));
    ASSERT_TRUE(load->Result().ok);
    ASSERT_TRUE(load->Result().profile) << "the new account holds the save";
    EXPECT_EQ(load->Result().profile->UserProfileData->Nickname, "Kept");
}

TEST_F(OnlineLoadTest, AServerThatLostItsPlayersGivesANewAccountAndTheLocalProfileIsKept) {
    StartAfterTheServerLostItsPlayers(false);
}

TEST_F(OnlineLoadTest, AServerThatLostItsPlayersGivesTheSignedInPlayerANewAccountThatTheNextSaveFills) {
    StartAfterTheServerLostItsPlayers(true);
}

// The same server loss met by the restore after the background: the signed-in player's profile is
// bound to the new account and the game resumes where it was.
TEST_F(OnlineLoadTest, TheRestoreAfterTheServerLostItsPlayersBindsTheProfileToANewAccount) {
    platform::SocialSignIn::Instance().SetAvailableAccount("social-account-5");
    const std::string database = (serverState.path() / "db.sqlite").string();
    auto server = std::make_unique<LocalGameServer>(database, 0, Params(0, 3));
    const std::uint16_t port = server->Port();
    Start(server->Url());
    ASSERT_TRUE(Pump([&] { return OnScreen(ScreenType::CarClaim); }));
    const std::string oldUid = GlobalData::UserProfile->UserProfileData->IdRelease.value_or("");
    ASSERT_FALSE(oldUid.empty());
    auto* screen = UiController::Instance()->GetCurrentScreen();
    engine().SendApplicationPause(true);
    server.reset();
    RemoveDatabase(serverState.path());
    server = std::make_unique<LocalGameServer>(database, port, Params(0, 3));
    ASSERT_TRUE(RunFast([&] { return NetworkUtils::IsConnected(); }));
    engine().SendApplicationPause(false);
    ASSERT_TRUE(RunFast([&] { return Logged("(ApplicationManager) No save on server, binding local save") == 1; }));
    ASSERT_TRUE(RunFast([&] { return screen->gameObject().activeSelf(); }));
    EXPECT_TRUE(seenDialogs.empty()) << *seenDialogs.begin();
    EXPECT_EQ(Logged("(ApplicationManager) The server does not know uid " + oldUid), 1);
    EXPECT_EQ(Logged("(ApplicationManager) Uid save doesn't match server's"), 0) << "no reload";
    const std::string newUid = GlobalData::UserProfile->UserProfileData->IdRelease.value_or("");
    EXPECT_FALSE(newUid.empty());
    EXPECT_NE(newUid, oldUid);
    EXPECT_TRUE(OnScreen(ScreenType::CarClaim));
}

// The server stopped before the load: the player sees that there is no connection, only that,
// and the load goes on when the server is back and the dialog is closed.
TEST_F(OnlineLoadTest, WithTheServerDownTheLoadShowsNoConnectionAloneAndGoesOnOnceItIsBack) {
    const std::string database = (serverState.path() / "db.sqlite").string();
    auto server = std::make_unique<LocalGameServer>(database, 0, Params(0, 3));
    const std::uint16_t port = server->Port();
    const std::string url = server->Url();
    server.reset();
    Start(url);
    DialogController* dialog = nullptr;
    ASSERT_TRUE(RunFast([&] { return (dialog = OpenDialog(DialogNameConstants::ERROR_INTERNET_DISABLED)) != nullptr; }));

    server = std::make_unique<LocalGameServer>(database, port, Params(0, 3));
    ASSERT_TRUE(RunFast([&] { return NetworkUtils::IsConnected(); })) << "seen back without a request";
    ASSERT_TRUE(DialogOpen(DialogNameConstants::ERROR_INTERNET_DISABLED)) << "waits for the player";
    dialog->Close(true);
    ASSERT_TRUE(RunFast([&] { return OnScreen(ScreenType::CarClaim); }));
    EXPECT_EQ(seenDialogs, std::set<std::string>{DialogNameConstants::ERROR_INTERNET_DISABLED});
}

// The connection lost in the middle of the load, after the configuration: the same, and the
// retry starts again from the game parameters.
TEST_F(OnlineLoadTest, AConnectionLostDuringTheLoadShowsNoConnectionAloneAndTheRetryStartsOver) {
    const std::string database = (serverState.path() / "db.sqlite").string();
    auto server = std::make_unique<LocalGameServer>(database, 0, Params(0, 3));
    const std::uint16_t port = server->Port();
    onProgress = [&](int percent) {
        if (percent == 60 && server) server.reset();
    };
    Start(server->Url());
    DialogController* dialog = nullptr;
    ASSERT_TRUE(RunFast([&] { return (dialog = OpenDialog(DialogNameConstants::ERROR_INTERNET_DISABLED)) != nullptr; }));
    EXPECT_EQ(progress, (std::vector<int>{5, 15, 30, 60}));

    onProgress = nullptr;
    server = std::make_unique<LocalGameServer>(database, port, Params(0, 3));
    ASSERT_TRUE(RunFast([&] { return NetworkUtils::IsConnected(); }));
    dialog->Close(true);
    ASSERT_TRUE(RunFast([&] { return OnScreen(ScreenType::CarClaim); }));
    EXPECT_EQ(seenDialogs, std::set<std::string>{DialogNameConstants::ERROR_INTERNET_DISABLED});
    EXPECT_EQ(progress, (std::vector<int>{5, 15, 30, 60, 30, 60, 80, 100}));
    for (const auto& frame : server->frames().Frames())
        EXPECT_EQ(frame.find("\"config_1\""), std::string::npos) << "the configuration stored by the first try is used";
}

// The restore after the background shares the load's retry: the server gone while the game was
// away shows "ErrorInternetDisabled" alone, and the game comes back once the server does.
TEST_F(OnlineLoadTest, TheRestoreWithTheServerDownShowsNoConnectionAloneAndResumesOnceItIsBack) {
    const std::string database = (serverState.path() / "db.sqlite").string();
    auto server = std::make_unique<LocalGameServer>(database, 0, Params(0, 3));
    const std::uint16_t port = server->Port();
    Start(server->Url());
    ASSERT_TRUE(Pump([&] { return OnScreen(ScreenType::CarClaim); }));
    auto* screen = UiController::Instance()->GetCurrentScreen();
    engine().SendApplicationPause(true);
    server.reset();
    engine().SendApplicationPause(false);
    DialogController* dialog = nullptr;
    ASSERT_TRUE(RunFast([&] { return (dialog = OpenDialog(DialogNameConstants::ERROR_INTERNET_DISABLED)) != nullptr; }));
    EXPECT_FALSE(screen->gameObject().activeSelf()) << "the screen waits behind the restore";

    server = std::make_unique<LocalGameServer>(database, port, Params(0, 3));
    ASSERT_TRUE(RunFast([&] { return NetworkUtils::IsConnected(); }));
    dialog->Close(true);
    ASSERT_TRUE(RunFast([&] { return screen->gameObject().activeSelf(); }));
    EXPECT_EQ(seenDialogs, std::set<std::string>{DialogNameConstants::ERROR_INTERNET_DISABLED});
}

// A server that takes the connection and answers nothing is not a lost connection: the load
// times out behind "ErrorServerTimeout", alone, and goes on once the server answers again.
TEST_F(OnlineLoadTest, AStalledServerIsATimeOutAndTheLoadGoesOnWhenItAnswersAgain) {
    testing_support::ServerProcess server((serverState.path() / "db.sqlite").string(), 0, Params(0, 3));
    server.Freeze();
    Start(server.Url());
    DialogController* dialog = nullptr;
    ASSERT_TRUE(RunFast([&] { return (dialog = OpenDialog(DialogNameConstants::ERROR_SERVER_TIMEOUT)) != nullptr; }));
    server.Thaw();
    dialog->Close(true);
    ASSERT_TRUE(RunFast([&] { return OnScreen(ScreenType::CarClaim); }));
    EXPECT_EQ(seenDialogs, std::set<std::string>{DialogNameConstants::ERROR_SERVER_TIMEOUT});
}

// An answer without a parameter the load reads, or with one that is not a number, is a failed
// answer: logged by its name, then the load's own retry dialog, never an unhandled error.
TEST_F(OnlineLoadTest, AnAnswerWithoutAUsableParameterIsAFailedAnswerNamedInTheLog) {
    struct Case {
        std::string key;
        std::optional<std::string> value;  // none: left out
    };
    for (const auto& [key, value] : {Case{"game_version", std::nullopt}, Case{"game_version", "1.2"},
                                     Case{"config_version_1", std::nullopt}, Case{"config_version_1", "three"},
                                     Case{"config_key_1", std::nullopt}, Case{"config_1", std::nullopt}}) {
        SCOPED_TRACE(key + " " + value.value_or("(missing)"));
        auto params = Params(0, 3);
        if (value) params[key] = *value;
        else params.erase(key);
        TempFolder state;
        LocalGameServer server((state.path() / "db.sqlite").string(), 0, params);
        Reset();
        Restart();
        std::filesystem::remove(GlobalSettings::PATH_CONFIG_LOADED);
        Start(server.Url());
        ASSERT_TRUE(RunFast([&] { return DialogOpen(DialogNameConstants::ERROR_SERVER_TIMEOUT); }));
        int named = 0;
        for (auto& e : Console::GetFullConsoleLog()) named += e.Text.find("parameter \"" + key + "\"") != std::string::npos;
        EXPECT_EQ(named, 1);
        EXPECT_EQ(Logged("Unhandled EXCEPTION"), 0);
        EXPECT_FALSE(DialogOpen(DialogNameConstants::ERROR));
    }
}

}  // namespace
