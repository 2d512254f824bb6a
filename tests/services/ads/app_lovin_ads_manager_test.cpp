/** @file app_lovin_ads_manager_test.cpp Requests, the loading alert, the load back-off and the answers of a paying video. */
#include <gtest/gtest.h>

#include <vector>

#include "../../common/fake_ads_provider.h"
#include "../../ui/ui_fixture.h"
#include "core/event_manager.h"
#include "platform/ads_event.h"
#include "profile/game_date_time.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"

namespace {

using platform::AdKind;

// Drives the ads manager through events, mostly with a fake provider behind it. A test dispatches
// an AdsEvent, and the fixture copies the AdsCallbackEvents that come back into a list in order of
// arrival. In the fake's arrays index 0 is the interstitial and 1 the rewarded video. Tests fire
// its load and display callbacks by hand, and clear its queue when the steps that normally follow
// a shown ad must not run.
struct Heard {
    AdsCallbackEventType type;
    AdsPlacementTypes placement;
    SourceAdvertisingInitiationType source;
};

class AdsManagerTest : public ui_testing::UiTest {
protected:
    // The manager writes the time of a paying video into the global profile, so one must exist
    // before an ad is shown.
    AdsManagerTest() {
        GlobalData::UserProfile = std::make_shared<UserData>();
        GlobalData::UserProfile->UserProfileData = std::make_shared<DataModel::ProfileData>();
        EventManager::AddEventListener(AdsCallbackEvent::ID, Events::EventHandler::Bind(this, &AdsManagerTest::OnAnswer));
    }
    // The listener is bound to this object and has to be removed before the object is gone, or a
    // later answer would call into a destroyed fixture. Removal uses the same object and method as
    // the registration.
    ~AdsManagerTest() override {
        EventManager::RemoveEventListener(AdsCallbackEvent::ID, Events::EventHandler::Bind(this, &AdsManagerTest::OnAnswer));
        GlobalData::UserProfile = nullptr;
    }
    // The cast holds because the handler is registered for AdsCallbackEvent::ID alone. The fields
    // are copied, since the event may not outlive its dispatch.
    void OnAnswer(Events::Event& e) {
        const auto& a = static_cast<const AdsCallbackEvent&>(e);
        heard.push_back({a.CallbackType, a.Placement, a.Source});
    }
    // The request lives on the stack and is handled during the dispatch, so an immediate answer is
    // already in the list when this returns.
    static void Ask(AdsTypes type, AdsPlacementTypes placement, SourceAdvertisingInitiationType source) {
        AdsEvent request(type, placement, source);
        EventManager::DispatchEvent(request);
    }
    // The alert is recognised by its object's name, as the search is for the general dialog type.
    // Closed dialogs are skipped, and null means no alert is open.
    DialogController* LoadingAlert() const {
        for (auto* dialog : engine::Engine::Current().FindObjectsOfType<DialogController>())
            if (dialog->gameObject().name().find("AdsLoadingAlert") != std::string::npos && dialog->IsOpened()) return dialog;
        return nullptr;
    }
    std::vector<Heard> heard;
};

TEST_F(AdsManagerTest, ARequestBeforeStartUpHasCompletedIsNotInitialisedWithNoSource) {
    auto ads = testing_support::AddFakeAds(engine(), false);
    Ask(AdsTypes::RewardedVideo, AdsPlacementTypes::MarketFree, SourceAdvertisingInitiationType::Market);
    ASSERT_EQ(heard.size(), 1u) << "answered within the request";
    EXPECT_EQ(heard[0].type, AdsCallbackEventType::ErrorAdNotInitizlized);
    EXPECT_EQ(heard[0].placement, AdsPlacementTypes::MarketFree);
    // The request named Market, but a refusal before start-up keeps only the placement and reports
    // no source.
    EXPECT_EQ(heard[0].source, SourceAdvertisingInitiationType::Undefined);
    EXPECT_TRUE(ads->shownPlacements.empty());
}

TEST_F(AdsManagerTest, TheDevicesOwnSdkNeverInitialisesSoEveryRequestIsAnsweredAtOnce) {
    engine().CreateObject("Ads").AddComponent<AppLovinAdsManager>();
    // Start-up is announced as complete, so the refusal below comes from the SDK and not from a
    // missing event.
    EventManager::DispatchEvent("APP_INITIALIZE_COMPLETED");
    Ask(AdsTypes::Interstitial, AdsPlacementTypes::Interstitial, SourceAdvertisingInitiationType::RaceScreen);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type, AdsCallbackEventType::ErrorAdNotInitizlized);
    // A loading alert here would leave the player waiting for an ad that never comes.
    EXPECT_EQ(LoadingAlert(), nullptr);
}

TEST_F(AdsManagerTest, InitialisingGivesConsentAndLoadsOneOfEachKind) {
    auto ads = testing_support::AddFakeAds(engine());
    EXPECT_TRUE(ads->consent);
    // Later tests build on this first load: a count of 2 there means exactly one more load was
    // asked for.
    EXPECT_EQ(ads->loads[0], 1);
    EXPECT_EQ(ads->loads[1], 1);
}

TEST_F(AdsManagerTest, AKindNotReadyWaitsInTheLoadingAlertForItsOwnKindAndShowsForTheSamePlacementOnceLoaded) {
    auto ads = testing_support::AddFakeAds(engine());
    ads->ready[1] = false;
    Ask(AdsTypes::RewardedVideo, AdsPlacementTypes::DoubleCrate, SourceAdvertisingInitiationType::Undefined);
    Frames(1);
    ASSERT_NE(LoadingAlert(), nullptr);
    // One load from initialising and one from the request that found no video ready.
    EXPECT_EQ(ads->loads[1], 2);
    EXPECT_TRUE(heard.empty());
    // An interstitial loaded in the background is not what the alert waits for.
    ads->Of(AdKind::Interstitial).loaded();
    Frames(1);
    EXPECT_NE(LoadingAlert(), nullptr);
    EXPECT_EQ(ads->loads[1], 2) << "no second rewarded load";
    EXPECT_TRUE(ads->shownPlacements.empty());
    // Made ready before the load is reported, so that a readiness check inside the callback
    // already finds the video.
    ads->ready[1] = true;
    ads->Of(AdKind::Rewarded).loaded();
    Frames(1);
    EXPECT_EQ(LoadingAlert(), nullptr);
    EXPECT_EQ(ads->shownPlacements, (std::vector<std::string>{"DoubleCrate"}));
}

TEST_F(AdsManagerTest, APlayerWhoClosedTheLoadingAlertIsNotShownTheAd) {
    auto ads = testing_support::AddFakeAds(engine());
    ads->ready[0] = false;
    Ask(AdsTypes::Interstitial, AdsPlacementTypes::Interstitial, SourceAdvertisingInitiationType::RaceScreen);
    Frames(1);
    ASSERT_NE(LoadingAlert(), nullptr);
    // Closing the alert withdraws the request; the ad that loads afterwards must not appear
    // unasked.
    LoadingAlert()->Close(false);
    Frames(1);
    ads->ready[0] = true;
    ads->Of(AdKind::Interstitial).loaded();
    EXPECT_TRUE(ads->shownPlacements.empty());
}

TEST_F(AdsManagerTest, FailedLoadsBackOffUpTo64SecondsAndASuccessResetsTheCount) {
    auto ads = testing_support::AddFakeAds(engine());
    // This request gives the manager the source that the failures below are expected to report.
    Ask(AdsTypes::RewardedVideo, AdsPlacementTypes::AdsQuest, SourceAdvertisingInitiationType::MainScreen);
    ads->queue.clear();  // the video stays open: no load follows it
    heard.clear();
    // The wait doubles with each failure in a row, 2 to the power of the attempt, and stops
    // growing at the sixth: the seventh would be 128 but stays 64.
    const float expected[] = {2, 4, 8, 16, 32, 64, 64};
    // A quarter second is exact in binary, so adding up hundreds of frames brings no rounding
    // error.
    constexpr float kFrame = 0.25f;
    for (float seconds : expected) {
        const int loads = ads->loads[1];
        ads->Of(AdKind::Rewarded).loadFailed(-1);
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.back().type, AdsCallbackEventType::ErrorAdNotAvailable);
        EXPECT_EQ(heard.back().source, SourceAdvertisingInitiationType::MainScreen);
        // For 2 s this is 8 frames. Running 7 reaches 1.75 s with no load, and 2 more reach 2.25
        // s, by which time exactly one load must have happened.
        const int before = static_cast<int>(seconds / kFrame);
        Frames(before - 1, kFrame);
        EXPECT_EQ(ads->loads[1], loads) << "still waiting before " << seconds << " s";
        Frames(2, kFrame);
        EXPECT_EQ(ads->loads[1], loads + 1) << "loaded again after " << seconds << " s";
    }
    EXPECT_EQ(AppLovinAdsManager::RetryDelay(7), 64);
    auto* manager = engine().FindObjectOfType<AppLovinAdsManager>();
    EXPECT_EQ(manager->RetryAttempt(AdKind::Rewarded), 7);
    ads->Of(AdKind::Rewarded).loaded();
    EXPECT_EQ(manager->RetryAttempt(AdKind::Rewarded), 0);
    // Attempts are counted per kind, so seven rewarded failures leave the interstitial at 0.
    EXPECT_EQ(manager->RetryAttempt(AdKind::Interstitial), 0);
}

TEST_F(AdsManagerTest, APayingVideoAnswersCompleteThenDismissedAndRecordsTheView) {
    auto ads = testing_support::AddFakeAds(engine());
    // The clock is set before the video is shown, because the recorded view time is compared with
    // it below.
    GameDateTime::Initialize(DateTime::FromParts(2026, 5, 1, 12, 0, 0, DateTimeKind::Utc).value());
    Ask(AdsTypes::RewardedVideo, AdsPlacementTypes::ExtraCrads, SourceAdvertisingInitiationType::MainScreen);
    EXPECT_EQ(ads->shownPlacements, (std::vector<std::string>{"ExtraCrads"}));
    Frames(2);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].type, AdsCallbackEventType::Complete);
    EXPECT_EQ(heard[1].type, AdsCallbackEventType::Dismissed);
    for (const Heard& h : heard) {
        EXPECT_EQ(h.placement, AdsPlacementTypes::ExtraCrads);
        EXPECT_EQ(h.source, SourceAdvertisingInitiationType::MainScreen);
    }
    const auto& profile = *GlobalData::UserProfile->UserProfileData;
    // Compared within a minute rather than for equality, since the clock may move on between the
    // recording and this check.
    EXPECT_LT(std::abs((profile.LastViewedRewardedVideoDate - GameDateTime::UtcNow()).Ticks), TimeSpan::TicksPerMinute);
    EXPECT_EQ(ads->loads[1], 2) << "the next video loads";
}

TEST_F(AdsManagerTest, AnAdThatCannotDisplayIsNotAvailableAndLoadsAgain) {
    auto ads = testing_support::AddFakeAds(engine());
    Ask(AdsTypes::Interstitial, AdsPlacementTypes::Interstitial, SourceAdvertisingInitiationType::RaceScreen);
    // Without the fake's own queued steps, the display failure is the only answer that can arrive.
    ads->queue.clear();
    ads->Of(AdKind::Interstitial).displayFailed(3);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type, AdsCallbackEventType::ErrorAdNotAvailable);
    // The first load came from initialising, the second from replacing the ad that failed.
    EXPECT_EQ(ads->loads[0], 2);
}

}  // namespace
