/** @file crate_open_ads_alert_test.cpp The crate's rewarded-video alert: what closes it, and how. */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "common/globals_fixture.h"
#include "core/event_manager.h"
#include "economy/crate_open_ads_alert_controller.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_templates.h"
#include "platform/ads_event.h"
#include "ui/ui_controller.h"

namespace {

// Opens the alert through the real UiController from a bare template and answers its video request
// by dispatching the callback event itself. The fixture listens to the requests and to
// CLOSE_ALL_DIALOGS, so a test can tell whether the alert closed alone or took the other dialogs
// with it.
class CrateOpenAdsAlert : public testing_support::GlobalsTest {
protected:
    CrateOpenAdsAlert() {
        GlobalData::LoadSettings();
        // The path ends in the name that Open passes to ShowDialog, and the two have to agree.
        engine::ui::RegisterTemplate("Ui/Dialogs/TestCrateOpenAdsAlert", [](engine::GameObject& root) {
            root.AddComponent<engine::ui::RectTransform>();
            root.AddComponent<CrateOpenAdsAlertController>();
        });
        engine().CreateObject("UiController").AddComponent<UiController>();
        EventManager::AddEventListener("CLOSE_ALL_DIALOGS", Events::EventHandler::Bind(this, &CrateOpenAdsAlert::OnCloseAll));
        EventManager::AddEventListener(AdsEvent::ID, Events::EventHandler::Bind(this, &CrateOpenAdsAlert::OnAds));
        Frames(1);
    }
    ~CrateOpenAdsAlert() override {
        // Binding the same object and method again gives a handler equal to the one added. Left
        // registered, it would point to a destroyed fixture.
        EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS", Events::EventHandler::Bind(this, &CrateOpenAdsAlert::OnCloseAll));
        EventManager::RemoveEventListener(AdsEvent::ID, Events::EventHandler::Bind(this, &CrateOpenAdsAlert::OnAds));
    }
    void OnCloseAll(Events::Event&) { ++closeAll; }
    void OnAds(Events::Event& e) { requests.push_back(static_cast<AdsEvent&>(e).Placement); }
    CrateOpenAdsAlertController* Open() {
        auto* alert = UiController::Instance()->ShowDialog<CrateOpenAdsAlertController>("TestCrateOpenAdsAlert");
        Frames(1);
        return alert;
    }
    // Carries the placement the alert asked for. The event is handled during the dispatch, so the
    // tests can look at the alert without stepping a frame.
    static void Answer(AdsCallbackEventType type) {
        AdsCallbackEvent answer(type, AdsTypes::RewardedVideo, AdsPlacementTypes::DoubleCrate,
                                SourceAdvertisingInitiationType::Undefined);
        EventManager::DispatchEvent(answer);
    }
    static bool ClosedWithFalse(const CrateOpenAdsAlertController& alert) {
        // The pointer form of any_cast gives null for an empty result or another type where the
        // other form would throw. A result of true does not count either.
        const bool* result = std::any_cast<bool>(&alert.Result());
        return !alert.IsOpened() && result && !*result;
    }

    int closeAll = 0;
    std::vector<AdsPlacementTypes> requests;
};

TEST_F(CrateOpenAdsAlert, AFailedOrDismissedVideoLeavesItOpenAndACompletedOneClosesItAlone) {
    auto* alert = Open();
    ASSERT_NE(alert, nullptr);
    alert->OnClickAds();
    EXPECT_EQ(requests, std::vector<AdsPlacementTypes>{AdsPlacementTypes::DoubleCrate});
    // Both answers go to the same alert after a single click, so it must still be listening when
    // the completed one arrives.
    for (auto type : {AdsCallbackEventType::Dismissed, AdsCallbackEventType::ErrorAdNotAvailable}) {
        Answer(type);
        Frames(1);
        EXPECT_TRUE(alert->IsOpened());
    }
    Answer(AdsCallbackEventType::Complete);
    EXPECT_TRUE(ClosedWithFalse(*alert));
    EXPECT_EQ(closeAll, 0);
}

TEST_F(CrateOpenAdsAlert, TheCloseButtonClosesItAndEveryOtherDialog) {
    auto* alert = Open();
    ASSERT_NE(alert, nullptr);
    alert->OnClickClose();
    EXPECT_TRUE(ClosedWithFalse(*alert));
    EXPECT_EQ(closeAll, 1);
}

}  // namespace
