/** @file debug_panel_server_test.cpp The debug panel's server load and save against the local game server. */
#include "debug_build_settings.h"

#if NIGHTLANE_DEBUG_TOOLS

#include <gtest/gtest.h>

#include "core/do_in_background.h"
#include "debug/debug_templates.h"
#include "debug/preferences_debug_controller.h"
#include "engine/ui/ui_templates.h"
#include "network_fixture.h"
#include "platform/social_sign_in.h"
#include "profile/profile_data.h"
#include "server/network_constants.h"
#include "server/network_requests.h"
#include "server/network_utils.h"
#include "services/game_social_account_utils.h"
#include "state/game_settings.h"
#include "state/global_data.h"
#include "state/global_settings.h"

using namespace testing_support;

namespace {

// Signs a player in against a LocalGameServer that keeps its state in a temporary folder, then
// opens the debug panel and calls its button handlers directly. SaveThroughThePanel leaves a save
// on the server and returns the uid that LoadThroughThePanel takes, so a test that loads has to
// save first. The tests follow progress through log lines, because the handlers hand back no
// result to wait on.
class DebugPanelServerTest : public NetworkTest {
protected:
    DebugPanelServerTest() : server((data.path() / "state.sqlite").string()) {
        beforeEngineEnds = [] { DoInBackground::WaitForAll(10); };
        GlobalSettings::Initialize();
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        SignInOnline(server.Url());
        DebugTemplates::Register();
        panel = engine::ui::InstantiateTemplate(PreferencesDebugController::kTemplate, nullptr)
                    ->GetComponent<PreferencesDebugController>();
        Frames(1);
        panel->OnEnterPasswordBtnHandler("nightlane-debug");
    }
    // GlobalData and the social sign-in are static and outlive the fixture, so without these
    // resets the next test in the process would start with this one's profile, settings and
    // configurations. The available account is withdrawn before the silent sign-in, so that the
    // sign-in finds none.
    ~DebugPanelServerTest() override {
        GlobalData::IsDebug = false;
        GlobalData::UserProfile.reset();
        GlobalData::GameSettings.reset();
        GlobalData::Configurations.reset();
        platform::SocialSignIn::Instance().SetAvailableAccount(std::nullopt);
        platform::SocialSignIn::Instance().SignIn(SignInInteractivity::NoPrompt, [](bool) {});
        Frames(2);
    }
    /// The panel's save, waited for; the uid of the account it went to.
    std::string SaveThroughThePanel() {
        panel->OnSaveUserProfileToServer();
        // Waits for a count of exactly 1, which makes the helper fit for one save per test. EXPECT
        // is used because ASSERT can't return from a function that has a result.
        EXPECT_TRUE(Pump([&] { return LogCount("(PreferencesDebugController) Save complete!") == 1; }));
        return manager().AuthenticatedWithUid();
    }
    // Starts the load and returns at once; the caller pumps frames until the log line it expects
    // appears.
    void LoadThroughThePanel(const std::string& uid) {
        panel->uidField->SetText(uid);
        panel->OnLoadProfileFromServer();
    }

    // Declared before the server because the server's constructor argument uses its path.
    // Destruction runs in reverse, so the server ends before its folder goes.
    TempFolder data;
    LocalGameServer server;
    PreferencesDebugController* panel = nullptr;
};

TEST_F(DebugPanelServerTest, LoadingAnAccountsSaveSignsOutStoresItAndReloads) {
    const std::string uid = SaveThroughThePanel();
    ASSERT_FALSE(uid.empty());
    // Changed in memory after the save went out, so the local profile and the server's copy
    // differ. "Racer" at the end can then come from the server alone.
    GlobalData::UserProfile->UserProfileData->Nickname = "Tester";
    ASSERT_TRUE(GameSocialAccountUtils::IsAuthenticated());

    LoadThroughThePanel(uid);
    ASSERT_TRUE(Pump([&] { return LogCount("(ApplicationManager) LoadGame") > 0; }));
    EXPECT_FALSE(GameSocialAccountUtils::IsAuthenticated()) << "signed out, so the reload keeps the loaded save";
    ASSERT_TRUE(GlobalData::GameSettings);
    EXPECT_EQ(GlobalData::GameSettings->LastMobileAuthState, std::optional<bool>(false))
        << "the settings written after the sign-out keep it";
    std::string error;
    // Loaded afresh through LoadProfile instead of being read from GlobalData::UserProfile, to
    // check what was stored.
    const auto stored = GlobalData::LoadProfile(error);
    ASSERT_TRUE(stored) << error;
    EXPECT_EQ(stored->UserProfileData->Nickname, "Racer") << "the server's save is the local one now";
}

TEST_F(DebugPanelServerTest, AnEmptyUidAsksNothingAndASlotWithoutASaveChangesNothing) {
    LoadThroughThePanel("");
    // Two frames give a wrongly made request time to show up in the queue before the zero counts
    // are checked.
    Frames(2);
    EXPECT_EQ(manager().QueuedCount(), 0u);
    EXPECT_EQ(LogCount("[NetworkUtils] Load request time"), 0);

    const std::string uid = SaveThroughThePanel();
    // Overwrites the slot just saved with text that is no save, through the same signed-in
    // manager. The wait for the answer keeps the load below from overtaking the write.
    auto set = manager().Queue(
        std::make_shared<RequestSetPlayerParam>(nlohmann::json{{NetworkConstants::PLAYER_PARAM_SAVE, "not a save"}}));
    ASSERT_TRUE(Pump([&] { return set->IsFinished(); }));
    const auto before = GlobalData::UserProfile;
    LoadThroughThePanel(uid);
    ASSERT_TRUE(Pump([&] { return LogCount("[NetworkUtils] Save from server didn't load") == 1; }));
    // A reload or an error that came late would appear within these frames, before the checks that
    // neither happened.
    Frames(2);
    EXPECT_EQ(LogCount("[OnLoadSave] error loading save from server"), 0) << "an unreadable slot is no save, not an error";
    EXPECT_EQ(LogCount("(ApplicationManager) LoadGame"), 0) << "no reload";
    EXPECT_TRUE(GameSocialAccountUtils::IsAuthenticated());
    EXPECT_EQ(GlobalData::UserProfile, before);
}

}  // namespace

#endif
