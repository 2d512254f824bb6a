/** @file social_log_in_alert_controller_test.cpp The sign-in alert closes itself only on a successful sign-in. */
#include <gtest/gtest.h>

#include "common/globals_fixture.h"
#include "platform/social_sign_in.h"
#include "services/game_social_account_utils.h"
#include "services/social_log_in_alert_controller.h"
#include "state/game_settings.h"
#include "state/global_data.h"
#include "ui/ui_controller.h"

namespace {

// Opens the alert through a real UiController and steps it frame by frame. The test first logs in
// with no account available, then supplies one and authenticates outside the alert. Both halves
// share the process-wide platform::SocialSignIn, which the destructor replaces with a fresh one so
// that the account can't leak into the next test.
class SocialLogInAlertTest : public testing_support::GlobalsTest {
protected:
    SocialLogInAlertTest() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        Frames(1);
    }
    ~SocialLogInAlertTest() override { platform::SocialSignIn::Instance() = platform::SocialSignIn(); }
    bool Open() { return engine().FindObjectOfType<SocialLogInAlertController>() != nullptr; }
    UiController* ui = nullptr;
};

TEST_F(SocialLogInAlertTest, AFailedSignInKeepsTheAlertAndASuccessfulOneClosesIt) {
    auto* alert = ui->ShowDialog<SocialLogInAlertController>("Alerts/SocialLogInAlert");
    ASSERT_NE(alert, nullptr);
    alert->OnClickLogin();
    for (int i = 0; i < 5; ++i) Frames(1);
    EXPECT_TRUE(Open()) << "no account to sign in with";

    // A sign-in started elsewhere closes it too.
    platform::SocialSignIn::Instance().SetAvailableAccount("p1");
    GameSocialAccountUtils::Authenticate(SocialNetworkType::GOOGLE_PLAY);
    // Polls up to 20 frames and stops at the first one without an alert. Open() searches the
    // engine again, since the alert pointer can't be relied on once the dialog has closed.
    for (int i = 0; i < 20 && Open(); ++i) Frames(1);
    EXPECT_FALSE(Open());
}

}  // namespace
