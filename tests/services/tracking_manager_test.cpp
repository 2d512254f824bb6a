/** @file tracking_manager_test.cpp The analytics event of a car claim. */
#include <gtest/gtest.h>

#include <vector>

#include "common/globals_fixture.h"
#include "core/event_manager.h"
#include "garage/car_claim_controller.h"
#include "profile/user_data.h"
#include "services/log_app_basic_event.h"
#include "services/tracking_manager.h"
#include "state/global_data.h"

namespace {

class TrackingManagerTest : public testing_support::GlobalsTest {
protected:
    TrackingManagerTest() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        EventManager::AddEventListener(LogAppBasicEvent::ID, Handler());
    }
    ~TrackingManagerTest() override {
        EventManager::RemoveEventListener(LogAppBasicEvent::ID, Handler());
        GlobalData::UserProfile.reset();
    }
    void OnReport(Events::Event& e) {
        if (auto* report = dynamic_cast<LogAppBasicEvent*>(&e); report && report->EventType == LogAppEventType::CarClaim)
            reports.push_back(*report);
    }
    Events::EventHandler Handler() { return Events::EventHandler::Bind(this, &TrackingManagerTest::OnReport); }

    std::vector<LogAppBasicEvent> reports;
};

TEST_F(TrackingManagerTest, EachClaimIsReportedWithTheCarCountAfterItTheModelAndThePriceInThatOrder) {
    auto& tracking = engine().CreateObject("Tracking").AddComponent<TrackingManager>();
    ASSERT_TRUE(CarClaimController::Claim(*GlobalData::UserProfile, "hatch_gt:free"));
    ASSERT_TRUE(CarClaimController::Claim(*GlobalData::UserProfile, "compact_rs:silver"));
    ASSERT_TRUE(CarClaimController::Claim(*GlobalData::UserProfile, "hatch_gt:gold")) << "a car owned already";
    ASSERT_EQ(reports.size(), 3u);
    using Ordered = LogAppBasicEvent::OrderedTable;
    EXPECT_EQ(reports[0].OrderedArgumentParameters(), (Ordered{{"Number", 1}, {"CarModel", "hatch_gt"}, {"Price", "free"}}));
    EXPECT_EQ(reports[1].OrderedArgumentParameters(), (Ordered{{"Number", 2}, {"CarModel", "compact_rs"}, {"Price", "silver"}}));
    EXPECT_EQ(reports[2].OrderedArgumentParameters(), (Ordered{{"Number", 2}, {"CarModel", "hatch_gt"}, {"Price", "gold"}}));

    tracking.gameObject().SetActive(false);
    ASSERT_TRUE(CarClaimController::Claim(*GlobalData::UserProfile, "hatch_gt:free"));
    EXPECT_EQ(reports.size(), 3u) << "nothing is tracked while the manager is disabled";
}

}  // namespace
