/** @file tracking_manager_test.cpp Analytics events become named records with the player's common parameters. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/globals_fixture.h"
#include "core/event_manager.h"
#include "garage/car_claim_controller.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "services/log_app_basic_event.h"
#include "services/log_app_purchase_event.h"
#include "services/tracking_events.h"
#include "services/tracking_manager.h"
#include "state/global_data.h"

namespace {

using Ordered = LogAppBasicEvent::OrderedTable;

// Follows analytics events from the game's EventManager through a live TrackingManager to the
// records it sends to its own listeners. Raise() dispatches a LogAppBasicEvent, and the fixture's
// two listeners copy the resulting basic and purchase data into vectors for the tests to inspect.
// No profile is loaded at the start, because its presence decides whether the common parameters
// are added; tests that need one call LoadProfile first.
class TrackingManagerTest : public testing_support::GlobalsTest {
protected:
    TrackingManagerTest() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        tracking = &engine().CreateObject("Tracking").AddComponent<TrackingManager>();
        TrackingManager::AddEventListener(TrackingBasicEvent::ID, Events::EventHandler::Keyed(this, 0, [this](Events::Event& e) {
            // The cast relies on the listener being registered under TrackingBasicEvent::ID. Type
            // and data are copied, so they can still be read after the dispatch is over.
            auto& tracked = static_cast<TrackingBasicEvent&>(e);
            records.push_back({tracked.EventType, tracked.Data});
        }));
        TrackingManager::AddEventListener(TrackingPurchaseEvent::ID, Events::EventHandler::Keyed(this, 1, [this](Events::Event& e) {
            purchases.push_back(static_cast<TrackingPurchaseEvent&>(e).Data);
        }));
    }
    ~TrackingManagerTest() override { GlobalData::UserProfile.reset(); }

    // Installs a fresh profile each time, which also resets experience and claimed cars. Session
    // number 4 is a recognizable value for the common parameters.
    static void LoadProfile() {
        auto profile = std::make_shared<UserData>();
        profile->UserProfileData = std::make_shared<DataModel::ProfileData>();
        profile->UserProfileData->SessionNum = 4;
        GlobalData::UserProfile = profile;
    }
    // An event carries two sets of values. The Parameters table can supply part of the record's
    // name, while the ordered arguments become the record's own parameters in the order given.
    static void Raise(LogAppEventType type, LogAppBasicEvent::Table parameters, const Ordered& arguments) {
        auto e = LogAppBasicEvent::WithOrderedArguments(type, arguments);
        e.Parameters = std::move(parameters);
        EventManager::DispatchEvent(e);
    }
    // Keeps the order, so comparing with an expected list checks sequence and omissions as well as
    // presence.
    static std::vector<std::string> Keys(const TrackingBasicData& data) {
        std::vector<std::string> keys;
        for (const auto& p : data.Parameters) keys.push_back(p.Key);
        return keys;
    }

    struct Record {
        LogAppEventType type;
        TrackingBasicData data;
    };
    TrackingManager* tracking = nullptr;
    std::vector<Record> records;
    std::vector<TrackingPurchaseData> purchases;
};

TEST_F(TrackingManagerTest, ACrateIsNamedByItsTypeAndCarriesTheCommonParametersFirst) {
    LoadProfile();
    // The name is the prefix "crate_" plus the crate_type value, hence "crate_crate_silver". That
    // value comes from the Parameters table, so it doesn't appear among the record's keys.
    Raise(LogAppEventType::Crate, {{"crate_type", "crate_silver"}},
          {{"Source", "market"}, {"CrateArena", 2}, {"Price", nullptr}});
    // Here the crate type is an ordinary argument, so the name stays "crate" and CrateType is
    // listed as a key. Price is 40 rather than null and is therefore kept.
    Raise(LogAppEventType::CrateOpen, {}, {{"Source", "market"}, {"CrateArena", 2}, {"Price", 40}, {"CrateType", "crate_silver"}});
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].data.Name, "crate_crate_silver");
    EXPECT_EQ(Keys(records[0].data),
              (std::vector<std::string>{"session_num", "Level", "XP", "Arena", "Cups", "Source", "CrateArena"}))
        << "a null parameter is left out";
    EXPECT_EQ(*records[0].data.Find("session_num"), 4);
    EXPECT_EQ(records[1].data.Name, "crate");
    EXPECT_EQ(Keys(records[1].data), (std::vector<std::string>{"session_num", "Level", "XP", "Arena", "Cups", "Source",
                                                               "CrateArena", "Price", "CrateType"}));
    EXPECT_TRUE(Logged("<b>[TrackingManager]</b> Type: Crate, Params: ([session_num:4], [Level:1], [XP:0], [Arena:"));
}

TEST_F(TrackingManagerTest, CommonParametersNeedALoadedProfile) {
    // Raised before LoadProfile on purpose: the record is still made, but holds just its own two
    // arguments.
    Raise(LogAppEventType::Race, {}, {{"RaceType", "Map"}, {"Status", "launched"}});
    LoadProfile();
    Raise(LogAppEventType::NewSave, {}, {});
    Raise(LogAppEventType::InterstitialAdsStart, {}, {});
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].data.Name, "race");
    EXPECT_EQ(Keys(records[0].data), (std::vector<std::string>{"RaceType", "Status"}));
    for (int i : {1, 2}) EXPECT_EQ(Keys(records[i].data), (std::vector<std::string>{"session_num", "Level", "XP", "Arena", "Cups"}));
    EXPECT_EQ(records[1].data.Name, "newSave");
    EXPECT_EQ(records[2].data.Name, "interstitial_ads_show");
}

TEST_F(TrackingManagerTest, TypesWithoutANameOrWithoutTheirNameParameterAreNotTracked) {
    // Crate and NetworkError do have names, but Raise gets an empty Parameters table here, so the
    // value that completes them is missing. An ordinary argument such as Amount doesn't make up
    // for it. Once error_info is given below, NetworkError is tracked.
    for (auto type : {LogAppEventType::Error, LogAppEventType::Purchase, LogAppEventType::Interview,
                      LogAppEventType::Crate, LogAppEventType::NetworkError, LogAppEventType::UnhandledError}) {
        SCOPED_TRACE(ToString(type));
        Raise(type, {}, {{"Amount", 1}});
    }
    EXPECT_TRUE(records.empty());
    Raise(LogAppEventType::NetworkError, {{"error_info", "auth:timeout"}}, {});
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].data.Name, "networkError_auth:timeout");
}

TEST_F(TrackingManagerTest, ExperienceRaisesOneLevelUpWithTheFinalLevelWhenItCrossesALevel) {
    std::vector<int> levels;
    // This listens on EventManager, where the game raises its events, rather than on
    // TrackingManager. The handler holds a reference to the local levels, so it has to be removed
    // before the test returns.
    EventManager::AddEventListener(LogAppBasicEvent::ID, Events::EventHandler::Keyed(this, 2, [&](Events::Event& e) {
        auto& basic = static_cast<LogAppBasicEvent&>(e);
        if (basic.EventType == LogAppEventType::LevelUp) levels.push_back(basic.ArgumentParameters.at("Number").get<int>());
    }));
    struct Case {
        int from, to;
        std::vector<int> expected;
    };
    // Built-in levels: level 2 at 300 xp, level 3 at 720.
    for (const auto& c : {Case{0, 299, {}}, Case{0, 800, {3}}, Case{300, 719, {}}, Case{299, 300, {2}}, Case{800, 100, {}}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        levels.clear();
        LoadProfile();
        auto& profile = *GlobalData::UserProfile;
        if (c.from) UserProfileExtensions::AddResource(profile, "xp", c.from, "test", "na");
        // Bringing the profile to its starting experience can itself raise a level-up, as with
        // 800. Clearing here leaves just the events of the step being tested.
        levels.clear();
        UserProfileExtensions::AddResource(profile, "xp", c.to - c.from, "test", "na");
        EXPECT_EQ(levels, c.expected);
    }
    UserProfileExtensions::AddResource(*GlobalData::UserProfile, "silver", 5000, "test", "na");
    EXPECT_TRUE(levels.empty()) << "only experience is read";
    EventManager::RemoveEventListener(LogAppBasicEvent::ID, Events::EventHandler::Keyed(this, 2, {}));
}

TEST_F(TrackingManagerTest, EachClaimIsTrackedWithTheCarCountAfterItTheModelAndThePrice) {
    LoadProfile();
    ASSERT_TRUE(CarClaimController::Claim(*GlobalData::UserProfile, "hatch_gt:free"));
    // The text before the colon is the car model and the text after it the price, as the checks on
    // the second claim show.
    ASSERT_TRUE(CarClaimController::Claim(*GlobalData::UserProfile, "compact_rs:silver"));
    std::vector<Record> claims;
    // Picks out the claim records by type, so the count doesn't depend on what else a claim might
    // cause to be tracked.
    for (const auto& r : records)
        if (r.type == LogAppEventType::CarClaim) claims.push_back(r);
    ASSERT_EQ(claims.size(), 2u);
    EXPECT_EQ(claims[1].data.Name, "car_claim");
    EXPECT_EQ(*claims[0].data.Find("Number"), 1);
    EXPECT_EQ(*claims[1].data.Find("Number"), 2);
    EXPECT_EQ(*claims[1].data.Find("CarModel"), "compact_rs");
    EXPECT_EQ(*claims[1].data.Find("Price"), "silver");

    tracking->gameObject().SetActive(false);
    records.clear();
    // A fresh profile owns no cars, so the same claim can succeed again. Both it and the Race
    // event would normally be tracked, which makes the empty list meaningful.
    LoadProfile();
    ASSERT_TRUE(CarClaimController::Claim(*GlobalData::UserProfile, "hatch_gt:free"));
    Raise(LogAppEventType::Race, {}, {});
    EXPECT_TRUE(records.empty()) << "nothing is tracked while the manager is disabled";
}

TEST_F(TrackingManagerTest, APurchaseIsTrackedWithoutCommonParameters) {
    LoadProfile();
    // A profile is loaded, so the absence of session_num and the rest comes from the event type.
    // The null id is dropped, just as null arguments of basic events are.
    LogAppPurchaseEvent e({4.99, "USD"}, {{"transactionID", "T-1"}, {"packagename", "gold_pack_1"}, {"id", nullptr}});
    EventManager::DispatchEvent(e);
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0].Name, "Purchase");
    EXPECT_EQ(Keys(purchases[0]), (std::vector<std::string>{"transactionID", "packagename"}));
    EXPECT_EQ(purchases[0].Product.Currency, "USD");
    EXPECT_TRUE(Logged("Type: Purchase currency: USD, revenue: 4.99, quantity: gold_pack_1, transaction: T-1"));
}

}  // namespace
