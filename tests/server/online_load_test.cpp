/** @file online_load_test.cpp The online game load against the project's game server. */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/application_manager.h"
#include "app/global_data.h"
#include "app/global_settings.h"
#include "app/startup_scene.h"
#include "config/configurations.h"
#include "core/do_in_background.h"
#include "core/event_manager.h"
#include "engine/resources.h"
#include "game_store.h"
#include "network_fixture.h"
#include "platform/social_sign_in.h"
#include "profile/base64.h"
#include "profile/security_utils.h"
#include "profile/user_data.h"
#include "server/network_constants.h"
#include "server/network_utils.h"
#include "server/server_address.h"
#include "services/game_social_account_utils.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/loading_progress_event.h"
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
        Reset();
        EventManager::AddEventListener(LoadingProgressEvent::ID, Events::EventHandler::Bind(this, &OnlineLoadTest::OnProgress));
    }
    ~OnlineLoadTest() override {
        DoInBackground::WaitForAll(10);  // a save in flight must not outlive the test
        EventManager::RemoveEventListener(LoadingProgressEvent::ID, Events::EventHandler::Bind(this, &OnlineLoadTest::OnProgress));
        ServerAddress::ClearCommandLineValue();
        platform::SocialSignIn::Instance() = platform::SocialSignIn();  // the sign-in outlives an engine
        Reset();
    }
    static void Reset() {
        GlobalData::UserProfile.reset();
        GlobalData::Configurations.reset();
        GlobalData::GameSettings.reset();
        GlobalData::IsDebugLog = true;
        Console::Clear();
    }
    void OnProgress(Events::Event& e) { progress.push_back(static_cast<LoadingProgressEvent&>(e).persentDone); }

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
        auto* ui = UiController::IsInstantiated() ? UiController::Instance() : nullptr;
        auto* screen = ui ? ui->GetCurrentScreen() : nullptr;
        return manager && manager->isInitialized && screen && screen->Type == type;
    }
    int Logged(const std::string& prefix) {
        int n = 0;
        for (auto& e : Console::GetFullConsoleLog()) n += e.Text.rfind(prefix, 0) == 0;
        return n;
    }
    /// A dialog of that name is open (its template's object carries the name).
    bool DialogOpen(const std::string& name) {
        for (auto* d : engine().FindObjectsOfType<DialogController>()) {
            auto* standIn = dynamic_cast<StandInDialogController*>(d);
            const std::string& objectName = d->gameObject().name();
            if (d->IsOpened() && ((standIn && standIn->dialogName == name) ||
                                  (objectName.size() >= name.size() &&
                                   objectName.compare(objectName.size() - name.size(), name.size(), name) == 0)))
                return true;
        }
        return false;
    }
    static std::string ReadAll(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::vector<int> progress;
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
        for (auto* d : engine().FindObjectsOfType<StandInDialogController>())
            if (d->dialogName == DialogNameConstants::ERROR_CLIENT_IS_OUTDATED) dialog = d;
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

// A save on the server that cannot be read is a failure to retry, not a reason to drop the
// profile on this device.
TEST_F(OnlineLoadTest, AnUnreadableServerSaveShowsTheRetryDialogAndKeepsTheLocalProfile) {
    platform::SocialSignIn::Instance().SetAvailableAccount("social-account-2");
    Start("");
    ASSERT_TRUE(Pump([&] { return OnScreen(ScreenType::CarClaim); })) << "an offline profile without a uid";
    ASSERT_FALSE(GlobalData::UserProfile->UserProfileData->IdRelease.value_or("").size());
    DoInBackground::WaitForAll(10);
    const auto local = ReadAll(GlobalSettings::PATH_SAVE_PROFILE);
    ASSERT_FALSE(local.empty());

    const std::string database = (serverState.path() / "db.sqlite").string();
    {
        game_server::GameStore store(database);
        const std::string uid = store.CreatePlayer();
        store.BindSocial(uid, static_cast<std::int64_t>(GameSocialAccountUtils::SocialPlatform()), "social-account-2");
        store.SetSlot(uid, NetworkConstants::PLAYER_PARAM_SAVE, "\"not a save at all\"");
    }
    LocalGameServer server(database, 0, Params(0, 3));
    Reset();
    Restart();
    Start(server.Url());
    ASSERT_TRUE(Pump([&] { return DialogOpen(DialogNameConstants::ERROR_SERVER_TIMEOUT); }));
    EXPECT_EQ(ReadAll(GlobalSettings::PATH_SAVE_PROFILE), local);
    EXPECT_EQ(Logged("[ApplicationManager] Save not loaded from server"), 0);
}

}  // namespace
