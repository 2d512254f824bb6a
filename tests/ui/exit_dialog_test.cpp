/** @file exit_dialog_test.cpp The exit dialog saves the profile before the game quits, or stays away. */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/globals_fixture.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "state/global_settings.h"
#include "ui/dialog_name_constants.h"
#include "ui/exit_dialog_controller.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

// Drives the exit dialog through its button handlers and reads the outcome from the engine's quit
// flag, the dialog's result and the profile file on disk. The constructor loads settings and
// configurations, creates the UiController, lets one frame pass and hides the splash screen; each
// test then calls Open and presses one button. The profile is global state, so the test that needs
// one creates it before opening the dialog.
class ExitDialogTest : public testing_support::GlobalsTest {
protected:
    ExitDialogTest() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        Frames(1);
        SplashScreenController::Instance()->HideImmidiately();
    }
    // UserProfile is static and outlives the fixture; the test without a profile relies on finding
    // it empty.
    ~ExitDialogTest() override { GlobalData::UserProfile.reset(); }
    ExitDialogController* Open() { return ui->ShowDialog<ExitDialogController>(DialogNameConstants::EXIT); }
    UiController* ui = nullptr;
};

TEST_F(ExitDialogTest, ExitSavesTheProfileThenQuits) {
    GlobalData::UserProfile = std::make_shared<UserData>();
    GlobalData::UserProfile->UserProfileData->Nickname = "Leaving";
    auto* dialog = Open();
    ASSERT_TRUE(dialog);
    dialog->OnExitBtnHandler();
    EXPECT_TRUE(engine().quitRequested());
    ASSERT_TRUE(std::filesystem::exists(GlobalSettings::PATH_SAVE_PROFILE));

    // With the copy in memory dropped, the nickname compared below has to come from the saved
    // file.
    GlobalData::UserProfile.reset();
    std::string error;
    auto read = GlobalData::LoadProfile(error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->UserProfileData->Nickname, "Leaving");
}

TEST_F(ExitDialogTest, ExitWithoutAProfileQuitsWithoutWriting) {
    Open()->OnExitBtnHandler();
    EXPECT_TRUE(engine().quitRequested());
    EXPECT_FALSE(std::filesystem::exists(GlobalSettings::PATH_SAVE_PROFILE));
}

TEST_F(ExitDialogTest, CancelClosesWithFalseAndTheGameGoesOn) {
    auto* dialog = Open();
    dialog->OnCancelBtnHandler();
    EXPECT_FALSE(dialog->IsOpened());
    EXPECT_FALSE(std::any_cast<bool>(dialog->Result()));
    EXPECT_FALSE(engine().quitRequested());
}

}  // namespace
