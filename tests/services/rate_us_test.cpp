/** @file rate_us_test.cpp The rate-us chain's gate, its answers and the store review stand-in; the privacy address check. */
#include <gtest/gtest.h>

#include <string>

#include "common/globals_fixture.h"
#include "core/time_span.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_templates.h"
#include "platform/store_review.h"
#include "platform/system_browser.h"
#include "profile/user_data.h"
#include "services/dev_to_dev_manager.h"
#include "services/privacy_policy_alert_controller.h"
#include "services/rate_us_hello_dialog_controller.h"
#include "services/rate_us_interview_dialog_controller.h"
#include "services/rate_us_main_dialog_controller.h"
#include "services/rate_us_templates.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace {

// The dialogs talk to the outside through static hooks for the store review, the interview data
// and the browser. Tests plug lambdas into these and check what arrives, along with the profile
// fields that control whether the chain is offered again.
class RateUsTest : public testing_support::GlobalsTest {
protected:
    RateUsTest() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        // The templates must be registered before a test shows one of the rate-us dialogs.
        RateUsTemplates::Register();
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        Frames(1);
    }
    ~RateUsTest() override {
        // The lambdas in these hooks hold references to a test's local variables, so a hook left
        // set would write to variables that no longer exist.
        StoreReview::Responder = nullptr;
        DevToDevManager::OnInterviewData = nullptr;
        SystemBrowser::Opener = nullptr;
        GlobalData::UserProfile.reset();
    }
    UserData& profile() { return *GlobalData::UserProfile; }
    // Finds a dialog that was opened indirectly, for example by OfferOnRateUs, which returns only
    // a bool. The result is checked for null before use.
    template <typename T>
    T* Open() {
        return engine().FindObjectOfType<T>();
    }
    UiController* ui = nullptr;
};

// An offer needs a pending request, a full day since the last attempt and no earlier refusal for
// good. 23 hours are too few; one hour later exactly 24 have passed, and that is enough.
TEST_F(RateUsTest, TheChainIsOfferedOnceADayAndNeverAfterDontShowAgain) {
    const DateTime now = DateTime::UtcNow();
    profile().UserProfileData->LastAttemptShowRateUsDate = now - TimeSpan::FromHours(23);
    profile().needShowRateUsDialog = true;
    EXPECT_FALSE(RateUsHelloDialogController::OfferOnRateUs(profile(), now));
    EXPECT_TRUE(profile().needShowRateUsDialog) << "the request waits for the day to pass";
    EXPECT_TRUE(RateUsHelloDialogController::OfferOnRateUs(profile(), now + TimeSpan::FromHours(1)));
    // A successful offer uses up the request, while the refused one above left it in place.
    EXPECT_FALSE(profile().needShowRateUsDialog);
    Frames(1);
    auto* hello = Open<RateUsHelloDialogController>();
    ASSERT_NE(hello, nullptr);
    // The attempt's time has moved on from 23 hours ago, which starts the next day of waiting.
    EXPECT_GT(profile().UserProfileData->LastAttemptShowRateUsDate.Ticks, (now - TimeSpan::FromHours(1)).Ticks);

    // Cancel with the toggle off keeps the chain; on, ends it.
    hello->OnCancelBtnClickHandler();
    EXPECT_FALSE(profile().UserProfileData->dontShowRateUsDialogs);
    profile().needShowRateUsDialog = true;
    // The first offer renewed this time, so it is moved back two days; otherwise the daily limit
    // would refuse the second offer.
    profile().UserProfileData->LastAttemptShowRateUsDate = now - TimeSpan::FromHours(48);
    ASSERT_TRUE(RateUsHelloDialogController::OfferOnRateUs(profile(), now));
    Frames(2);
    hello = Open<RateUsHelloDialogController>();
    ASSERT_NE(hello, nullptr);
    hello->dontShowAgainToggle->SetIsOn(true);
    hello->OnCancelBtnClickHandler();
    EXPECT_TRUE(profile().UserProfileData->dontShowRateUsDialogs);
    profile().needShowRateUsDialog = true;
    // 100 hours are well past the daily limit and a request is pending, so the refusal can only
    // come from the player's choice.
    EXPECT_FALSE(RateUsHelloDialogController::OfferOnRateUs(profile(), now + TimeSpan::FromHours(100)));
}

// With no responder set, the review fails: the error is logged, the dialog closes and the chain
// remains. Only a completed review ends it.
TEST_F(RateUsTest, AnUnavailableReviewIsLoggedAndKeepsTheChain) {
    auto* main = ui->ShowDialog<RateUsMainDialogController>(DialogNameConstants::RATE_US_MAIN);
    ASSERT_NE(main, nullptr);
    // Taken while the dialog certainly exists. After the frames below the raw pointer may no
    // longer be valid, but the handle can still be tested.
    auto opened = main->GetHandle<RateUsMainDialogController>();
    main->PositiveRateBtnClickHandler();
    Frames(5);
    // A closed dialog may be gone already: read it through its handle.
    EXPECT_FALSE(opened && opened->IsOpened());
    EXPECT_TRUE(Logged("(RateUsMainDialogController) Error when loading review prompt\nError: ServiceUnavailable"));
    EXPECT_FALSE(profile().UserProfileData->dontShowRateUsDialogs);

    // The responder returns an optional error text, so an empty optional means the review
    // succeeded.
    StoreReview::Responder = [](const std::string&) { return std::optional<std::string>(); };
    main = ui->ShowDialog<RateUsMainDialogController>(DialogNameConstants::RATE_US_MAIN);
    main->PositiveRateBtnClickHandler();
    Frames(5);
    EXPECT_TRUE(profile().UserProfileData->dontShowRateUsDialogs) << "a completed review ends the chain";
}

// The answers leave through OnInterviewData, which copies them into locals here so they can be
// checked after the dialog has finished.
TEST_F(RateUsTest, TheQuestionnaireSendsOneAnswerPerActiveQuestionInOrder) {
    DevToDevManager::InterviewAnswers sent;
    std::string name;
    DevToDevManager::OnInterviewData = [&](const std::string& n, const DevToDevManager::InterviewAnswers& a) {
        name = n;
        sent = a;
    };
    ui->ShowDialog(DialogNameConstants::RATE_US_INTERVIEW);
    Frames(2);
    auto* interview = Open<RateUsInterviewDialogController>();
    ASSERT_NE(interview, nullptr);
    ASSERT_EQ(interview->items.size(), 1u) << "only the active rows";
    // A switched-on toggle is sent as the text "True" under the question's own key, here
    // "rate_game".
    interview->items[0]->toggle->SetIsOn(true);
    interview->OnSendBtnClickHandler();
    EXPECT_EQ(name, "Interview");
    EXPECT_EQ(sent, (DevToDevManager::InterviewAnswers{{"rate_game", "True"}}));
    // Sending the answers ends the chain just as a completed review does.
    EXPECT_TRUE(profile().UserProfileData->dontShowRateUsDialogs);
}

// OpenIfNeeded returns null in two cases, both checked here: while an alert is already open, and
// once the policy has been accepted.
TEST_F(RateUsTest, ThePrivacyAlertOutlivesScreenChangesAndOpensOnce) {
    // A bare map screen with just a rect and a controller is enough, since the test only needs
    // screens to change.
    engine::ui::RegisterTemplate("Ui/Screens/Map", [](engine::GameObject& root) {
        root.AddComponent<engine::ui::RectTransform>();
        root.AddComponent<ScreenController>();
    });
    ui->ShowScreen(ScreenType::Map, {}, false);
    auto* alert = PrivacyPolicyAlertController::OpenIfNeeded();
    ASSERT_NE(alert, nullptr);
    ui->CloseAllScreens();
    ui->ShowScreen(ScreenType::Map, {}, false);
    Frames(2);
    EXPECT_TRUE(PrivacyPolicyAlertController::Exists()) << "no screen change closes it";
    EXPECT_EQ(PrivacyPolicyAlertController::OpenIfNeeded(), nullptr);
    std::vector<std::string> opened;
    // Catches the address, so the test opens no browser and can count the openings.
    SystemBrowser::Opener = [&](const std::string& address) { opened.push_back(address); };
    alert->OnClickRead();
    EXPECT_EQ(opened.size(), 1u) << "the configured address is https";
    alert->OnClickOk();
    // Gives the closed alert a frame to go before Exists() is asked.
    Frames(1);
    EXPECT_FALSE(PrivacyPolicyAlertController::Exists());
    EXPECT_TRUE(profile().UserProfileData->IsAcceptPrivacyPolicy);
    EXPECT_EQ(PrivacyPolicyAlertController::OpenIfNeeded(), nullptr) << "accepted: never again";
}

// Runs without the fixture, so it has to clear the opener itself at the end.
TEST(SystemBrowser, OnlyHttpsAddressesAreOpened) {
    std::vector<std::string> opened;
    SystemBrowser::Opener = [&](const std::string& address) { opened.push_back(address); };
    // Covers other schemes, an https address without a host and one with a space in it. Checking
    // the scheme alone would let the last two through.
    for (const char* bad : {"http://example.org", "file:///etc/passwd", "javascript:alert(1)", "https://", "https://a b"})
        EXPECT_FALSE(SystemBrowser::OpenURL(bad)) << bad;
    EXPECT_TRUE(SystemBrowser::OpenURL("https://nightlane.example/privacy"));
    // The list holds only the good address, so the refused ones not only returned false but never
    // reached the opener.
    EXPECT_EQ(opened, std::vector<std::string>{"https://nightlane.example/privacy"});
    SystemBrowser::Opener = nullptr;
}

}  // namespace
