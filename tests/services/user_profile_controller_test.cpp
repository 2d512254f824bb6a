/** @file user_profile_controller_test.cpp The profile dialog's tabs, UID and close, its card, and the small alerts beside it. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/globals_fixture.h"
#include "core/event_manager.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clipboard.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "platform/social_sign_in.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "profile/user_profile_extensions_save.h"
#include "services/avatar_alert_controller.h"
#include "services/game_social_account_utils.h"
#include "services/social_log_in_panel_switch.h"
#include "services/user_profile_controller.h"
#include "services/user_profile_panel_controller.h"
#include "state/global_data.h"
#include "ui/ui_controller.h"

namespace {

using engine::ui::CanvasGroup;

// Opens the real profile dialog through UiController and calls its button handlers directly, then
// reads tabs, texts and child objects to see the result. The fixture supplies an empty profile and
// counts the events sent to the navigation bar. Debug menu flag, server hook and sign-in state are
// global and changed by the tests, so the destructor puts them back or resets them. The last two
// tests cover the card inside the dialog, the avatar alert and the platform switch.
class UserProfileDialogTest : public testing_support::GlobalsTest {
protected:
    UserProfileDialogTest() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        GlobalData::UserProfile->UserProfileData = std::make_shared<DataModel::ProfileData>();
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        Frames(1);
        EventManager::AddEventListener("NAVIGATION_PANEL_CLOSE_CURRENT",
                                       Events::EventHandler::Keyed(this, 0, [this](Events::Event&) { ++barCloses; }));
    }
    ~UserProfileDialogTest() override {
        EventManager::RemoveEventListener("NAVIGATION_PANEL_CLOSE_CURRENT", Events::EventHandler::Keyed(this, 0, {}));
        GlobalData::ShowDebugMenu = showDebugMenu;
        UserProfileExtensions::IsReleaseServer = isReleaseServer;
        platform::SocialSignIn::Instance() = platform::SocialSignIn();
        GlobalData::UserProfile.reset();
    }
    UserProfileController& Open() {
        auto* dialog = ui->ShowDialog<UserProfileController>("UserProfile");
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // Shown and Hidden are not opposites: a tab that is visible but not clickable fails both, and
    // so does a null one. A half-switched tab is therefore caught whichever is expected.
    static bool Shown(const CanvasGroup* tab) { return tab && tab->alpha > 0 && tab->interactable && tab->blocksRaycasts; }
    static bool Hidden(const CanvasGroup* tab) { return tab && tab->alpha == 0 && !tab->interactable && !tab->blocksRaycasts; }
    static int Children(const UserProfileController& dialog) {
        // -1 marks a missing parent object, so an expected count of 0 proves that the parent
        // exists and is empty.
        return dialog.debugParent ? static_cast<int>(dialog.debugParent->children().size()) : -1;
    }
    static std::string Text(const engine::Handle<engine::ui::Text>& text) { return text ? text->text : "(none)"; }

    UiController* ui = nullptr;
    int barCloses = 0;
    // Default member initializers run before the constructor body, so both saved values are those
    // from before the test touched anything.
    const bool showDebugMenu = GlobalData::ShowDebugMenu;
    const decltype(UserProfileExtensions::IsReleaseServer) isReleaseServer = UserProfileExtensions::IsReleaseServer;
};

TEST_F(UserProfileDialogTest, TheDebugTabIsReachableOnlyWithTheDebugMenuAndBuildsItsPanelOnce) {
    GlobalData::ShowDebugMenu = false;
    auto& locked = Open();
    EXPECT_FALSE(locked.debugTabButton->activeSelf());
    EXPECT_TRUE(Shown(locked.settingsTab.Get())) << "it opens on the settings tab";
    EXPECT_TRUE(Hidden(locked.debugTab.Get()));
    // Calling the handler directly bypasses the hidden button. The dialog has to refuse the switch
    // by itself and stay on the settings tab.
    locked.OnDebugTabHandler();
    EXPECT_TRUE(locked.IsSettingsTab());
    EXPECT_EQ(Children(locked), 0);
    locked.Close(false);
    Frames(1);

    // No panel registered: the tab shows, empty.
    GlobalData::ShowDebugMenu = true;
    auto& empty = Open();
    EXPECT_TRUE(empty.debugTabButton->activeSelf());
    empty.OnDebugTabHandler();
    EXPECT_TRUE(Shown(empty.debugTab.Get()));
    EXPECT_TRUE(Hidden(empty.settingsTab.Get()));
    EXPECT_EQ(Children(empty), 0);
    empty.Close(false);
    Frames(1);

    int built = 0;
    // Registered only now, so the two dialogs opened above had no template to build. The counter
    // then shows when, and how often, the panel is made.
    engine::ui::RegisterTemplate(UserProfileController::kDebugPanel, [&built](engine::GameObject& root) {
        ++built;
        engine::ui::AddLabel(root, "Panel", "debug panel");
    });
    auto& dialog = Open();
    EXPECT_EQ(built, 0) << "looked up only when the tab first shows";
    EXPECT_TRUE(dialog.IsSettingsTab());
    // The second pass returns to a tab that already has its panel. Building on each visit would
    // give a count of 2 and a second child.
    for (int pass = 0; pass < 2; ++pass) {
        dialog.OnDebugTabHandler();
        EXPECT_TRUE(dialog.IsDebugTab());
        EXPECT_TRUE(Shown(dialog.debugTab.Get()));
        EXPECT_TRUE(Hidden(dialog.settingsTab.Get()));
        dialog.OnSettingsTabHandler();
        EXPECT_TRUE(Shown(dialog.settingsTab.Get()));
        EXPECT_TRUE(Hidden(dialog.debugTab.Get()));
    }
    EXPECT_EQ(built, 1);
    EXPECT_EQ(Children(dialog), 1);
}

TEST_F(UserProfileDialogTest, TheUidShowsAndCopiesOnlyWithAServerIdentifier) {
    GlobalData::Profile()->IdRelease = "uid-77";
    // A known marker on the clipboard lets the test tell "nothing was copied" from "an empty text
    // was copied".
    engine::ui::Clipboard::SetText("before");
    UserProfileExtensions::IsReleaseServer = {};  // no server connection manager
    auto& offline = Open();
    EXPECT_FALSE(offline.UIDText->gameObject().activeSelf());
    offline.OnCopyUID();
    EXPECT_EQ(engine::ui::Clipboard::GetText(), "before");
    offline.Close(false);
    Frames(1);

    // A present value of true means that a server is known and is the release one, so the text and
    // the copy both come from IdRelease. The copy leaves out the "UID: " label.
    UserProfileExtensions::IsReleaseServer = [] { return std::optional<bool>(true); };
    auto& online = Open();
    EXPECT_TRUE(online.UIDText->gameObject().activeSelf());
    EXPECT_EQ(online.UIDText->text, "UID: uid-77");
    online.OnCopyUID();
    EXPECT_EQ(engine::ui::Clipboard::GetText(), "uid-77");
}

TEST_F(UserProfileDialogTest, ClosingTellsTheNavigationBarOnce) {
    auto& dialog = Open();
    // After the frame below, the dialog may no longer exist and the reference can't be used. The
    // handle can be tested first, so either outcome, destroyed or merely closed, passes.
    const auto handle = dialog.GetHandle<UserProfileController>();
    dialog.OnCloseButtonHandler();
    dialog.Close(true);  // already closed
    Frames(1);
    EXPECT_FALSE(handle && handle->IsOpened()) << "a closed dialog is destroyed, or at least closed";
    EXPECT_EQ(barCloses, 1);
}

TEST_F(UserProfileDialogTest, TheCardFollowsNameFlagAndLevelButNoOtherResource) {
    auto& data = *GlobalData::Profile();
    data.Nickname = "Racer_01";
    auto* card = Open().gameObject().GetComponentInChildren<UserProfilePanelController>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Text(card->nameText), "Racer_01");
    EXPECT_EQ(Text(card->flag), "Flag: default");
    EXPECT_EQ(Text(card->avatar), "Picture: default") << "not signed in";
    EXPECT_EQ(Text(card->levelText), "1");

    data.Nickname = "Other";
    // The card doesn't watch the profile: changing the field alone isn't announced, and this event
    // is what makes it read the name again. The flag below works the same way through
    // AVATAR_CHANGED.
    EventManager::DispatchEvent("NICKNAME_CHANGED");
    EXPECT_EQ(Text(card->nameText), "Other");
    data.Flag = "DE";
    EventManager::DispatchEvent("AVATAR_CHANGED");
    EXPECT_EQ(Text(card->flag), "Flag: DE");

    // The built-in levels: level 3 from 720 xp.
    UserProfileExtensions::AddResource(*GlobalData::UserProfile, "xp", 800, "test", "na");
    EXPECT_EQ(Text(card->levelText), "3");
    // Taken after the experience gain, which refreshes the card too. An unchanged count after the
    // silver shows that the card did no work, which equal texts alone could not prove.
    const int refreshes = card->refreshes;
    UserProfileExtensions::AddResource(*GlobalData::UserProfile, "silver", 10, "test", "na");
    EXPECT_EQ(card->refreshes, refreshes) << "another resource leaves the card alone";

    // The stand-in account has no picture: the default stays.
    platform::SocialSignIn::Instance().SetAvailableAccount("p1");
    GameSocialAccountUtils::Authenticate(SocialNetworkType::GOOGLE_PLAY);
    // The sign-in can take some frames to complete, so this waits for the first refresh after it,
    // up to 20 frames.
    for (int i = 0; i < 20 && card->refreshes == refreshes; ++i) Frames(1);
    ASSERT_TRUE(GameSocialAccountUtils::IsAuthenticated());
    EXPECT_GT(card->refreshes, refreshes) << "the sign-in refreshes the card";
    EXPECT_EQ(Text(card->avatar), "Picture: default");
}

TEST_F(UserProfileDialogTest, TheAvatarAlertShowsItsTextAndTheSwitchShowsThePlatformsVariant) {
    auto* alert = ui->ShowDialog<AvatarAlertController>("Alerts/AvatarAlert");
    ASSERT_NE(alert, nullptr) << "built, not a stand-in";
    ASSERT_TRUE(alert->text);
    EXPECT_FALSE(alert->text->text.empty());

    auto& host = engine().CreateObject("Host");
    // The host stays inactive while the switch is added and its handles are set, so it doesn't run
    // with half its references. Each later activation makes it choose again for the current
    // platform.
    host.SetActive(false);
    auto& google = engine().CreateObject("Google", &host);
    auto& gameCenter = engine().CreateObject("GameCenter", &host);
    auto& panels = host.AddComponent<SocialLogInPanelSwitch>();
    panels.google = google.GetHandle();
    panels.gameCenter = gameCenter.GetHandle();
    const SocialNetworkType before = GameSocialAccountUtils::SocialPlatform();
    struct Case {
        SocialNetworkType platform;
        bool google, gameCenter;
    };
    // NONE must hide both panels, which also shows that the choice from the previous round is
    // undone.
    for (const Case& c : {Case{SocialNetworkType::GOOGLE_PLAY, true, false}, Case{SocialNetworkType::APPLE, false, true},
                          Case{SocialNetworkType::NONE, false, false}}) {
        GameSocialAccountUtils::SetSocialPlatform(c.platform);
        host.SetActive(true);
        EXPECT_EQ(google.activeSelf(), c.google) << ToString(c.platform);
        EXPECT_EQ(gameCenter.activeSelf(), c.gameCenter) << ToString(c.platform);
        host.SetActive(false);
    }
    // The platform is global, so it is restored before the last step, which needs no particular
    // one.
    GameSocialAccountUtils::SetSocialPlatform(before);
    panels.google = {};
    host.SetActive(true);  // a reference not set is skipped
}

}  // namespace
