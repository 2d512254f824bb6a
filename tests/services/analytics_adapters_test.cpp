/** @file analytics_adapters_test.cpp What the analytics adapters pass to their services. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/globals_fixture.h"
#include "core/event_manager.h"
#include "platform/analytics_services.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "services/analytics/apps_flyer_manager.h"
#include "services/analytics/facebook_manager.h"
#include "services/analytics/orvane_service_manager.h"
#include "services/dev_to_dev_manager.h"
#include "services/log_app_basic_event.h"
#include "services/log_app_init_event.h"
#include "services/log_app_purchase_event.h"
#include "services/tracking_manager.h"
#include "platform/social_sign_in.h"
#include "state/global_data.h"

namespace {

using Json = nlohmann::ordered_json;
using Services = platform::AnalyticsServices;

// Each test raises game events or calls an adapter directly, then reads back what reached the
// services from the recorded calls in AnalyticsServices. The tracking manager and the four
// adapters sit on one engine object. That record, GlobalData, the social sign-in and the pending
// rewards are all process-wide, so the destructor resets them; otherwise one test's state would
// show up in the next.
class AnalyticsAdaptersTest : public testing_support::GlobalsTest {
protected:
    AnalyticsAdaptersTest() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        // The tests check exact call counts, so calls recorded before the fixture existed must not
        // be counted.
        Services::Instance().Clear();
        auto& object = engine().CreateObject("Tracking");
        object.AddComponent<TrackingManager>();
        devToDev = &object.AddComponent<DevToDevManager>();
        appsFlyer = &object.AddComponent<AppsFlyerManager>();
        facebook = &object.AddComponent<FacebookManager>();
        orvane = &object.AddComponent<OrvaneServiceManager>();
    }
    ~AnalyticsAdaptersTest() override {
        GlobalData::UserProfile.reset();
        Services::Instance().Clear();
        // Assigning a fresh value replaces the state inside the singleton, so the account that the
        // login test makes available does not stay for later tests.
        platform::SocialSignIn::Instance() = platform::SocialSignIn();
        DevToDevManager::goldReward.reset();
        DevToDevManager::silverReward.reset();
    }
    // Kept out of the constructor because some tests need GlobalData::UserProfile to be null. A
    // test that needs user data calls this before it raises events.
    static void LoadProfile() {
        auto profile = std::make_shared<UserData>();
        profile->UserProfileData = std::make_shared<DataModel::ProfileData>();
        GlobalData::UserProfile = profile;
    }
    static void Init() {
        LogAppInitEvent init;
        EventManager::DispatchEvent(init);
    }
    // The table keeps the order in which the arguments are written, which matters because the
    // recorded arguments are compared in order.
    static void Raise(LogAppEventType type, const LogAppBasicEvent::OrderedTable& arguments) {
        auto e = LogAppBasicEvent::WithOrderedArguments(type, arguments);
        EventManager::DispatchEvent(e);
    }
    // Returns copies in the order they were recorded. The result is a snapshot: a call recorded
    // later is not in it, so tests call this again after each new event.
    static std::vector<Services::Call> Calls(const std::string& service, const std::string& method) {
        std::vector<Services::Call> found;
        for (const auto& call : Services::Instance().CallsOf(service))
            if (call.Method == method) found.push_back(call);
        return found;
    }
    // Reduces the recorded tutorial calls to their step numbers, so one comparison checks values,
    // order and count together.
    static std::vector<int> TutorialSteps() {
        std::vector<int> steps;
        for (const auto& call : Calls("DevToDev", "Tutorial")) steps.push_back(call.Arguments["step"].get<int>());
        return steps;
    }

    DevToDevManager* devToDev = nullptr;
    AppsFlyerManager* appsFlyer = nullptr;
    FacebookManager* facebook = nullptr;
    OrvaneServiceManager* orvane = nullptr;
};

// DevToDev is initialised by the first frame, while the other three wait for the init event. A
// race raised between the two moments therefore reaches DevToDev once and the others not at all.
TEST_F(AnalyticsAdaptersTest, RecordsBeforeInitialisationAreDroppedAndEachServiceInitialisesOnce) {
    Frames(1);  // DevToDev also initialises when its object starts
    Raise(LogAppEventType::Race, {{"Status", "launched"}});
    EXPECT_EQ(Calls("DevToDev", "CustomEvent").size(), 1u);
    EXPECT_TRUE(Calls("AppsFlyer", "sendEvent").empty());
    EXPECT_TRUE(Calls("Orvane", "TrackerEvent").empty());
    EXPECT_TRUE(Calls("Facebook", "LogAppEvent").empty());
    Init();
    // The repeated event must change nothing. DevToDev has by now had three occasions to
    // initialise, its start and two events, and still shows one Initialize.
    Init();
    EXPECT_EQ(Calls("DevToDev", "Initialize").size(), 1u);
    EXPECT_EQ(Calls("AppsFlyer", "initSDK").size(), 1u);
    EXPECT_EQ(Calls("Orvane", "Initialize").size(), 1u);
    // The boolean shows how each service receives values: AppsFlyer and Orvane get the text
    // "True", Facebook keeps a real boolean.
    Raise(LogAppEventType::Race, {{"Status", "launched"}, {"Won", true}});
    // One and not two: the race raised before initialisation was dropped, not queued and sent
    // afterwards.
    ASSERT_EQ(Calls("AppsFlyer", "sendEvent").size(), 1u);
    // Two ordered_json objects are equal only if their keys also come in the same order, so the
    // expected keys are listed as they are sent.
    EXPECT_EQ(Calls("AppsFlyer", "sendEvent")[0].Arguments, (Json{{"name", "race"}, {"values", {{"Status", "launched"}, {"Won", "True"}}}}));
    EXPECT_EQ(Calls("Facebook", "LogAppEvent")[0].Arguments["parameters"]["Won"], true);
    EXPECT_EQ(Calls("Orvane", "TrackerEvent")[0].Arguments["parameters"]["Won"], "True");
}

// These events do not go to DevToDev only as custom events: claims and tutorial races become
// Tutorial steps, and spending becomes InAppPurchase calls.
TEST_F(AnalyticsAdaptersTest, DevToDevFollowsTutorialAndSpendingEventsWithItsOwnCalls) {
    LoadProfile();
    Init();
    Raise(LogAppEventType::CarClaim, {{"Number", 1}, {"CarModel", "hatch_gt"}});
    Raise(LogAppEventType::CarClaim, {{"Number", 2}, {"CarModel", "compact_rs"}});
    for (const char* status : {"launched", "started", "ended"}) Raise(LogAppEventType::TutorialRace, {{"Status", status}});
    Raise(LogAppEventType::NewSave, {});
    // Six events were raised but five steps are expected, so the mapping is not simply one step
    // per event. Comparing the whole list also fixes the order.
    EXPECT_EQ(TutorialSteps(), (std::vector<int>{1, 2, 3, 4, -1}));

    // Spending arrives as a negative amount and must leave as a positive price: -30 gold becomes
    // purchasePrice 30 with purchaseAmount 1, and -2 keys become price 2.
    Raise(LogAppEventType::GoldUse, {{"Resource", "refuel"}, {"Amount", -30}});
    Raise(LogAppEventType::KeyUse, {{"Resource", "crate_gold"}, {"Amount", -2}});
    const auto purchases = Calls("DevToDev", "InAppPurchase");
    // An ASSERT, because the lines below index both entries and must not run on a shorter list.
    ASSERT_EQ(purchases.size(), 2u);
    EXPECT_EQ(purchases[0].Arguments, (Json{{"purchaseId", "refuel"}, {"purchaseType", "FOR_GOLD"}, {"purchaseAmount", 1},
                                            {"purchasePrice", 30}, {"purchaseCurrency", "gold"}}));
    EXPECT_EQ(purchases[1].Arguments["purchaseType"], "FOR_KEYS");
    EXPECT_EQ(purchases[1].Arguments["purchasePrice"], 2);
    EXPECT_EQ(purchases[1].Arguments["purchaseCurrency"], "key_for_crate");
}

// Covers both sides of the profile check: without a profile the call only logs, with one it sends
// a single SetUserData.
TEST_F(AnalyticsAdaptersTest, UserDataKeepsItsKeyOrderAndNeedsAProfile) {
    DevToDevManager::SetInitUserData();
    EXPECT_TRUE(Logged("(DevToDevManager) GlobalData.UserProfile is null!"));
    LoadProfile();
    Init();
    DevToDevManager::SetInitUserData();
    const auto calls = Calls("DevToDev", "SetUserData");
    // One record for the whole test, so the first call, made without a profile, sent nothing.
    ASSERT_EQ(calls.size(), 1u);
    std::vector<std::string> keys;
    // items() walks the object in stored order, so the comparison below fails when a key is moved,
    // added or removed, even if the values are right.
    for (const auto& [key, value] : calls[0].Arguments.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"session_num", "xp", "soft_currency", "hard_currency", "tournament_points",
                                              "cups", "arena", "Control", "GfxPreset", "IsIAPOffers", "lottery_chips"}));
    // The missing value is sent as the text "NULL", so the key is present even when there is
    // nothing to report.
    EXPECT_EQ(calls[0].Arguments["IsIAPOffers"], "NULL");
    EXPECT_EQ(calls[0].Arguments["soft_currency"], DataModel::ProfileData::kStartingSilver);
}

// One purchase event fans out to all four services. No profile is loaded, so none of these paths
// may depend on one.
TEST_F(AnalyticsAdaptersTest, PurchasesReachEveryServiceWithThePriceAndProduct) {
    Init();
    // The price goes in as a number with its currency. The table supplies the transaction id that
    // RealPayment reports and the package name that AppsFlyer reports.
    LogAppPurchaseEvent e({4.99, "EUR"}, {{"transactionID", "T-7"}, {"packagename", "gold_pack_2"}, {"id", "bank_2"}});
    EventManager::DispatchEvent(e);
    const auto inApp = Calls("DevToDev", "InAppPurchase");
    ASSERT_EQ(inApp.size(), 1u);
    EXPECT_EQ(inApp[0].Arguments["purchasePrice"], 4) << "truncated to a whole number";
    EXPECT_EQ(inApp[0].Arguments["purchaseType"], "IAP");
    ASSERT_EQ(Calls("DevToDev", "RealPayment").size(), 1u);
    EXPECT_EQ(Calls("DevToDev", "RealPayment")[0].Arguments["transactionId"], "T-7");
    const auto flyer = Calls("AppsFlyer", "sendEvent");
    ASSERT_EQ(flyer.size(), 1u);
    // AppsFlyer gets the price as text with its decimals, "4.99", while DevToDev's InAppPurchase
    // above carries the whole number 4. The package name travels under af_quantity.
    EXPECT_EQ(flyer[0].Arguments, (Json{{"name", "af_purchase"},
                                       {"values", {{"af_currency", "EUR"}, {"af_revenue", "4.99"}, {"af_quantity", "gold_pack_2"}}}}));
    EXPECT_EQ(Calls("Facebook", "LogPurchase").size(), 1u);
    EXPECT_EQ(Calls("Orvane", "PurchaseMetric").size(), 1u);
}

// Neither a frame nor the init event has run here, so the answers must bypass the check that drops
// other early records.
TEST_F(AnalyticsAdaptersTest, InterviewAnswersAreSentEvenBeforeInitialisation) {
    DevToDevManager::SetInterviewData("Interview", {{"rate_game", "True"}});
    const auto calls = Calls("DevToDev", "CustomEvent");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Arguments, (Json{{"name", "Interview"}, {"parameters", {{"rate_game", "True"}}}}));
}

// "dollars" feeds the gold reward and "cents" the silver one. Each is judged alone, so a bad
// amount in one does not discard the other.
TEST_F(AnalyticsAdaptersTest, APushKeepsOnlyWholeAmountsAsPendingRewards) {
    struct Case {
        std::map<std::string, std::string> data;
        std::optional<std::string> gold, silver;
    };
    // The limit is the largest signed 32-bit number: 2147483647 is kept and 2147483648 refused. A
    // minus sign, a fraction such as 1.5 and trailing letters as in 12abc are refused too.
    // Accepted amounts stay as text.
    for (const auto& c : {Case{{{"dollars", "5"}, {"cents", "250"}}, "5", "250"},
                          Case{{{"other", "1"}}, std::nullopt, std::nullopt},
                          Case{{{"dollars", "-3"}, {"cents", "1.5"}}, std::nullopt, std::nullopt},
                          Case{{{"dollars", "2147483648"}, {"cents", "12abc"}}, std::nullopt, std::nullopt},
                          Case{{{"dollars", "2147483647"}, {"cents", ""}}, "2147483647", std::nullopt}}) {
        // The rewards are static. Without the reset, the "5" and "250" of the first case could
        // still be there in the second and hide whether that push set anything.
        DevToDevManager::goldReward.reset();
        DevToDevManager::silverReward.reset();
        DevToDevManager::OnPushReceived(c.data);
        EXPECT_EQ(DevToDevManager::goldReward, c.gold);
        EXPECT_EQ(DevToDevManager::silverReward, c.silver);
    }
}

// With no Facebook account available the login ends as cancelled. The callback must still run,
// since the caller waits for it whatever the outcome.
TEST_F(AnalyticsAdaptersTest, ACancelledFacebookLoginRunsItsCallbackOnceAndClearsTheUser) {
    // A left-over id makes the clearing visible; on a fresh manager the check below would pass
    // without any work being done.
    facebook->LocalUserId = "stale";
    int finished = 0;
    facebook->UserRequestLogin([&] { ++finished; });
    Frames(1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(facebook->LocalUserId);
    EXPECT_FALSE(facebook->LocalUserName);

    // Now an account exists, so the same request succeeds. The account text serves as both id and
    // name, which is why both are "fb-7" below.
    platform::SocialSignIn::Instance().SetAvailableAccount(SocialNetworkType::FACEBOOK, "fb-7");
    facebook->UserRequestLogin([&] { ++finished; });
    Frames(2);
    // The counter is shared by both logins, so 2 means one callback for each.
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(facebook->LocalUserId, std::optional<std::string>("fb-7"));
    EXPECT_EQ(facebook->LocalUserName, std::optional<std::string>("fb-7"));
    EXPECT_FALSE(facebook->LocalUserPic) << "the stand-in has no pictures";
}

}  // namespace
