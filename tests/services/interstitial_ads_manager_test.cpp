/** @file interstitial_ads_manager_test.cpp The interstitial counter rule and the player's ad group. */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../common/engine_fixture.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "platform/ads_event.h"
#include "profile/game_date_time.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "services/interstitial_ads_manager.h"
#include "state/global_data.h"

namespace {

// Runs on a configuration holding nothing but the interstitial constants and on a clock the tests
// set themselves. The ads manager is a singleton whose screen counter survives a test, so it is
// zeroed on both sides.
class InterstitialTest : public testing_support::EngineTest {
protected:
    InterstitialTest() {
        config = std::make_shared<Configurations>();
        config->Constants_dic["interstitialAdsScreenNum"] = "3";
        config->Constants_dic["interstitialAdsRewardNumMinutes"] = "10";
        config->Constants_dic["interstitialAdsPaidNumMinutes"] = "15";
        config->Constants_dic["interstitialAdsEnabled"] = "true";
        config->Constants_dic["interstitialAdsPaidDowngradeGroupEnabled"] = "true";
        GlobalData::Configurations = config;
        GlobalData::UserProfile = std::make_shared<UserData>();
        GlobalData::UserProfile->UserProfileData = std::make_shared<DataModel::ProfileData>();
        // Sets the game's clock to a fixed moment, so that waiting periods can be tested to the
        // minute.
        GameDateTime::Initialize(start);
        Ads().SetScreenCounter(0);
    }
    ~InterstitialTest() override {
        Ads().SetScreenCounter(0);
        GlobalData::Configurations = nullptr;
        GlobalData::UserProfile = nullptr;
    }
    static InterstitialAdsManager& Ads() { return InterstitialAdsManager::Instance(); }
    DataModel::ProfileData& Profile() { return *GlobalData::UserProfile->UserProfileData; }
    /// The answers of `count` result screens in a row.
    std::vector<bool> Screens(int count) {
        std::vector<bool> due;
        for (int i = 0; i < count; ++i) {
            // The counter goes up before the question is asked, so the first answer belongs to
            // counter 1 and not 0.
            Ads().SetScreenCounter(Ads().ScreenCounter() + 1);
            due.push_back(Ads().NeedShowInterstitial());
        }
        return due;
    }
    // Counts from the fixed start and not from the current game time, so calls do not add up:
    // Later(5) is five minutes past twelve, whatever came before.
    void Later(int minutes) { GameDateTime::Initialize(start + TimeSpan{minutes * TimeSpan::TicksPerMinute}); }

    const DateTime start = DateTime::FromParts(2026, 5, 1, 12, 0, 0, DateTimeKind::Utc).value();
    std::shared_ptr<Configurations> config;
};

// With the constant at 3, the counts 1 and 2 answer no and the third yes, and the same pattern
// repeats for screens 4 to 6.
TEST_F(InterstitialTest, EveryThirdResultScreenAfterTheLoadShowsOne) {
    EXPECT_EQ(Screens(6), (std::vector<bool>{false, false, true, false, false, true}));
}

// Both values are special. With -1 every screen is due and the counter ends at 0. With 0 only a
// counter of 0 is due, and Screens raises it to 1 before asking, so its three answers are all no.
TEST_F(InterstitialTest, MinusOneShowsEveryScreenAndZeroOnlyBeforeTheFirst) {
    config->Constants_dic["interstitialAdsScreenNum"] = "-1";
    EXPECT_EQ(Screens(3), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Ads().ScreenCounter(), 0);
    config->Constants_dic["interstitialAdsScreenNum"] = "0";
    Ads().SetScreenCounter(0);
    EXPECT_TRUE(Ads().NeedShowInterstitial()) << "the counter is still 0";
    EXPECT_EQ(Screens(3), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Ads().ScreenCounter(), 3) << "kept as it is, without a division";
}

// The video was watched 5 minutes before the start and holds ads off for 10. At the start 5
// minutes have passed, so the answer is no; after Later(5) exactly 10 have passed, which already
// counts as enough.
TEST_F(InterstitialTest, ARecentRewardedVideoHoldsThemOffUntilItsMinutesHavePassed) {
    Profile().LastViewedRewardedVideoDate = start - TimeSpan{5 * TimeSpan::TicksPerMinute};
    Ads().SetScreenCounter(2);
    Ads().SetScreenCounter(3);
    EXPECT_FALSE(Ads().NeedShowInterstitial());
    EXPECT_EQ(static_cast<int>(Profile().InterstitialAds.Group), 1);
    Later(5);
    // The counter was not touched since the refusal, so a refused question does not use up the due
    // screen.
    EXPECT_TRUE(Ads().NeedShowInterstitial());
    EXPECT_EQ(static_cast<int>(Profile().InterstitialAds.Group), 0);
}

// After 30 days the 15 paid minutes are long over, so only the downgrade constant decides: "true"
// lets the ads return, "false" keeps them off.
TEST_F(InterstitialTest, APurchaseEndsThemForGoodOnlyWithoutTheDowngrade) {
    struct Case {
        const char* downgrade;
        bool backAfter;
    };
    for (const Case c : {Case{"true", true}, Case{"false", false}}) {
        config->Constants_dic["interstitialAdsPaidDowngradeGroupEnabled"] = c.downgrade;
        // The previous case moved the clock 30 days ahead and changed the group, so both are put
        // back first.
        GameDateTime::Initialize(start);
        Profile().InterstitialAds.Group = DataModel::InterstitialAdsGroupTypes::Interstitial;
        Profile().LastPurchaseDate = start;
        Ads().SetScreenCounter(3);
        EXPECT_FALSE(Ads().NeedShowInterstitial()) << c.downgrade;
        Later(60 * 24 * 30);
        EXPECT_EQ(Ads().NeedShowInterstitial(), c.backAfter) << c.downgrade;
        Ads().SetScreenCounter(0);
    }
}

// The group is updated by the events themselves; NeedShowInterstitial is not called here. The
// dates are set before each dispatch because the group depends on them.
TEST_F(InterstitialTest, AnAdAnswerOrAPurchaseUpdatesTheGroup) {
    Profile().LastPurchaseDate = start;
    EventManager::DispatchEvent("MarketPurchase");
    EXPECT_EQ(static_cast<int>(Profile().InterstitialAds.Group), 2);
    Profile().LastViewedRewardedVideoDate = start;
    AdsCallbackEvent answer(AdsCallbackEventType::Complete, AdsTypes::RewardedVideo, AdsPlacementTypes::AdsQuest,
                            SourceAdvertisingInitiationType::MainScreen);
    EventManager::DispatchEvent(answer);
    // The purchase and the video are both recent now, and the group moves from 2 to 3.
    EXPECT_EQ(static_cast<int>(Profile().InterstitialAds.Group), 3);
}

// A missing constant counts as disabled, so even the third screen, otherwise due, answers no.
TEST_F(InterstitialTest, DisabledOrMissingShowsNone) {
    config->Constants_dic.erase("interstitialAdsEnabled");
    EXPECT_EQ(Screens(3), (std::vector<bool>{false, false, false}));
}

}  // namespace
