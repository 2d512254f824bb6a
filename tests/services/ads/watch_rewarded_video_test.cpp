/** @file watch_rewarded_video_test.cpp The rewarded-video dialog: the day's limit, what a paying video gives, and errors. */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../ui/ui_fixture.h"
#include "common/tracked_records.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "engine/game_object.h"
#include "platform/ads_event.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "services/ads/watch_rewarded_video_controller.h"
#include "services/log_app_basic_event.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"

namespace {

// Tests the rewarded-video dialog with the fixture in the ads manager's place: it collects the
// AdsEvent requests the dialog sends and dispatches the callbacks a manager would answer with. A
// Complete answer makes the dialog raise the counters in the global profile, report to analytics,
// signal the marker and pay through PayPrize, which the fixture points at a list. Tests set the
// profile's counters before opening the dialog, because its texts and button depend on them.
class RewardedVideoTest : public ui_testing::UiTest {
protected:
    // The configuration supplies the day's limit and the reward, so it is loaded before a dialog
    // can open. PayPrize captures this fixture and is shared by all dialogs.
    RewardedVideoTest() {
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        GlobalData::UserProfile->UserProfileData = std::make_shared<DataModel::ProfileData>();
        WatchRewardedVideoController::PayPrize = [this](const std::string& prize) { paid.push_back(prize); };
        EventManager::AddEventListener(AdsEvent::ID, Events::EventHandler::Bind(this, &RewardedVideoTest::OnRequest));
        EventManager::AddEventListener(LogAppBasicEvent::ID, Events::EventHandler::Bind(this, &RewardedVideoTest::OnAnalytics));
        EventManager::AddEventListener("ADS_MARKER_UPDATE", Events::EventHandler::Bind(this, &RewardedVideoTest::OnMarker));
    }
    // PayPrize and the three listeners all point at this object, so each is taken back here; one
    // left behind would reach a destroyed fixture in the next test.
    ~RewardedVideoTest() override {
        EventManager::RemoveEventListener(AdsEvent::ID, Events::EventHandler::Bind(this, &RewardedVideoTest::OnRequest));
        EventManager::RemoveEventListener(LogAppBasicEvent::ID, Events::EventHandler::Bind(this, &RewardedVideoTest::OnAnalytics));
        EventManager::RemoveEventListener("ADS_MARKER_UPDATE", Events::EventHandler::Bind(this, &RewardedVideoTest::OnMarker));
        WatchRewardedVideoController::PayPrize = nullptr;
        GlobalData::UserProfile = nullptr;
    }
    // Stores a copy of the request, so tests can read it after the dispatch has ended.
    void OnRequest(Events::Event& e) {
        const auto& r = static_cast<const AdsEvent&>(e);
        requests.push_back(r);
    }
    // The same event id carries other kinds of analytics too; only the advertising ones are kept,
    // so a count of 1 means one ad report.
    void OnAnalytics(Events::Event& e) {
        const auto& a = static_cast<const LogAppBasicEvent&>(e);
        if (a.EventType == LogAppEventType::Advertising) advertising.push_back(a.ArgumentParameters);
    }
    void OnMarker(Events::Event&) { ++markers; }
    DataModel::ProfileData& Profile() { return *GlobalData::UserProfile->UserProfileData; }
    // The frame lets the dialog finish setting itself up before its texts and button are read.
    WatchRewardedVideoController* Open() {
        auto* dialog = ui->ShowDialog<WatchRewardedVideoController>(DialogNameConstants::REWARDED_VIDEO);
        Frames(1);
        return dialog;
    }
    // Sends the same type, placement and source that the dialog puts in its own request, so the
    // answer matches what it asked for.
    static void Answer(AdsCallbackEventType type) {
        AdsCallbackEvent answer(type, AdsTypes::RewardedVideo, AdsPlacementTypes::Undefined, SourceAdvertisingInitiationType::MainScreen);
        EventManager::DispatchEvent(answer);
    }
    // Finds the alert by its object's name among all dialogs and ignores one that has been closed.
    bool ErrorAlertOpen() const {
        for (auto* dialog : engine::Engine::Current().FindObjectsOfType<DialogController>())
            if (dialog->gameObject().name().find("AdsErrorAlert") != std::string::npos && dialog->IsOpened()) return true;
        return false;
    }

    std::vector<AdsEvent> requests;
    std::vector<LogAppBasicEvent::Table> advertising;
    testing_support::TrackedRecords tracked;
    std::vector<std::string> paid;
    int markers = 0;
};

TEST_F(RewardedVideoTest, TheDialogShowsTheDaysVideosAndTheRewardAndAsksForAVideo) {
    Profile().RewardedAdsTimesDay = 3;
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // The 10 is the day's limit from the configuration, the value the next test starts from.
    EXPECT_EQ(dialog->attempts->text, "Videos today: 3/10");
    EXPECT_EQ(dialog->resourceContainer->text, "5 gold");
    EXPECT_TRUE(dialog->watchButton->activeSelf());
    dialog->StartWatch();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Type, AdsTypes::RewardedVideo);
    EXPECT_EQ(requests[0].Placement, AdsPlacementTypes::Undefined);
    EXPECT_EQ(requests[0].Source, SourceAdvertisingInitiationType::MainScreen);
}

TEST_F(RewardedVideoTest, AtTheDaysLimitTheWatchButtonIsHiddenAndAsksNothing) {
    Profile().RewardedAdsTimesDay = 10;
    auto* dialog = Open();
    EXPECT_FALSE(dialog->watchButton->activeSelf());
    // Called directly, past the hidden button, to show that the method itself keeps to the limit.
    dialog->StartWatch();
    EXPECT_TRUE(requests.empty());
}

TEST_F(RewardedVideoTest, ACompleteVideoCountsReportsPaysAndCloses) {
    Profile().RewardedAdsTimesDay = 2;
    // The two counters start at different values, so raising or reporting the wrong one would
    // show.
    Profile().DailyAdImpressionsCounter = 7;
    auto* dialog = Open();
    // Taken before the answer, because the dialog closes on it and the plain pointer may then be
    // dangling.
    const auto handle = dialog->GetHandle<WatchRewardedVideoController>();
    Answer(AdsCallbackEventType::Complete);
    EXPECT_EQ(Profile().RewardedAdsTimesDay, 3);
    EXPECT_EQ(Profile().DailyAdImpressionsCounter, 8);
    ASSERT_EQ(advertising.size(), 1u);
    auto record = tracked.Last(LogAppEventType::Advertising);
    // The report carries the day's ad impressions after the increment, 7 + 1, and not the 3 videos
    // counted above.
    EXPECT_EQ(record["Counter"], 8);
    // The report's placement is the name of the source; the answer's own placement was Undefined.
    EXPECT_EQ(record["Placement"], "MainScreen");
    EXPECT_EQ(markers, 1);
    EXPECT_EQ(paid, (std::vector<std::string>{"gold:5"}));
    Frames(2);
    // Holds both when the dialog object is already gone and when it still exists but is closed.
    EXPECT_FALSE(handle && handle->IsOpened());
}

TEST_F(RewardedVideoTest, ADismissedVideoChangesNothingAndAnErrorOpensTheErrorAlert) {
    Profile().RewardedAdsTimesDay = 2;
    auto* dialog = Open();
    // A paying video sends Complete before Dismissed, so Dismissed alone means the video was not
    // watched to its reward.
    Answer(AdsCallbackEventType::Dismissed);
    EXPECT_EQ(Profile().RewardedAdsTimesDay, 2);
    EXPECT_TRUE(paid.empty());
    EXPECT_TRUE(advertising.empty());
    EXPECT_FALSE(ErrorAlertOpen());
    Answer(AdsCallbackEventType::ErrorAdNotInitizlized);
    Frames(1);
    EXPECT_TRUE(ErrorAlertOpen());
    // An error leaves the dialog open beneath the alert, and the attempt is not counted.
    EXPECT_TRUE(dialog->IsOpened());
    EXPECT_EQ(Profile().RewardedAdsTimesDay, 2);
}

TEST_F(RewardedVideoTest, AnUnreadableRewardPaysNothing) {
    // The amount is not a number, so the reward cannot be read. It is changed before the dialog
    // opens, so the dialog never sees the good value.
    const_cast<Configurations&>(*GlobalData::Configurations).Constants_dic["ads_rewarded_video_reward"] = "gold:lots";
    Open();
    Answer(AdsCallbackEventType::Complete);
    EXPECT_TRUE(paid.empty());
    // A new profile starts at 0, so 1 is this video.
    EXPECT_EQ(Profile().RewardedAdsTimesDay, 1) << "the video still counts";
}

}  // namespace
