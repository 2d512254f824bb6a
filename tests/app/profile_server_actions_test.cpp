/** @file profile_server_actions_test.cpp Saving the progress and signing out when the server does not answer. */
#include <gtest/gtest.h>

#include <functional>

#include "app/profile_server_actions.h"
#include "common/globals_fixture.h"
#include "core/routine_utils.h"
#include "engine/engine.h"
#include "platform/social_sign_in.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "services/game_social_account_utils.h"
#include "state/game_settings.h"
#include "state/global_data.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

class ProfileServerActionsTest : public testing_support::GlobalsTest {
protected:
    // Settings, configurations and a fresh profile are put in the globals before the UI controller
    // is created, so they are there from its first frame on.
    ProfileServerActionsTest() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        GlobalData::UserProfile->UserProfileData = std::make_shared<DataModel::ProfileData>();
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        // One frame lets the start bring up its overlay before it is hidden. The frame after that
        // lets the hiding settle, so a splash seen later belongs to the action under test.
        Frames(1);
        SplashScreenController::Instance()->HideImmidiately();  // the start's overlay
        Frames(1);
    }
    ~ProfileServerActionsTest() override {
        // The sign-in object is shared by the whole process. Assigning a new one drops the account
        // "p1", which would otherwise stay signed in for later tests.
        platform::SocialSignIn::Instance() = platform::SocialSignIn();
        GlobalData::UserProfile.reset();
    }
    // The condition is tested before each frame and once more at the end, so one that already
    // holds costs no frame, and one that never holds fails after 200 frames instead of hanging.
    bool Pump(const std::function<bool()>& done, int frames = 200) {
        for (int i = 0; i < frames && !done(); ++i) Frames(1);
        return done();
    }
    // The dialog is looked up anew on each call by a part of its object's name. Inactive objects
    // and dialogs that are not open are passed over, so null means none is showing.
    DialogController* ErrorDialog() {
        for (auto* object : engine().AllObjects())
            if (object->activeInHierarchy() && object->name().find(DialogNameConstants::ERROR_SERVER_TIMEOUT_CLOSE_BUTTON) != std::string::npos)
                if (auto* dialog = object->GetComponent<DialogController>(); dialog && dialog->IsOpened()) return dialog;
        return nullptr;
    }
    static bool SplashUp() {
        auto* splash = SplashScreenController::Instance();
        return splash && splash->IsActive();
    }
    UiController* ui = nullptr;
};

TEST_F(ProfileServerActionsTest, GivingUpOnTheServerHidesTheSplashAndKeepsThePlayerSignedIn) {
    platform::SocialSignIn::Instance().SetAvailableAccount("p1");
    platform::SocialSignIn::Instance().SignIn(SignInInteractivity::NoPrompt, [](bool) {});
    // Both actions must behave alike. The second begins only after the first has hidden its splash
    // and left no dialog.
    for (auto action : {ProfileServerActions::SyncAndSave, ProfileServerActions::LogOutRoutine}) {
        RoutineUtils::Start(action());
        ASSERT_TRUE(Pump([&] { return ErrorDialog() != nullptr; })) << "offline, the save fails at once";
        EXPECT_TRUE(SplashUp());
        ErrorDialog()->Close(true);
        ASSERT_TRUE(Pump([&] { return ErrorDialog() != nullptr; })) << "true tries again";
        // Closing with false ends the retries: the splash goes away and no further dialog follows.
        ErrorDialog()->Close(false);
        ASSERT_TRUE(Pump([&] { return !SplashUp(); }));
        EXPECT_EQ(ErrorDialog(), nullptr);
        // This matters most for LogOutRoutine: when the player gives up on the save, the sign-out
        // is not carried out.
        EXPECT_TRUE(GameSocialAccountUtils::IsAuthenticated());
    }
}

}  // namespace
