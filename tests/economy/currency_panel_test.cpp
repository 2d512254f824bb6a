/** @file currency_panel_test.cpp The currency panel's numbers, what refreshes them and its counts. */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "../ui/ui_fixture.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "economy/currency_panel_controller.h"
#include "economy/market_controller.h"
#include "engine/engine.h"
#include "engine/ui/graphic.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "ui/splash_screen_controller.h"

namespace {

// Drives the currency panel through global state: the profile's amounts are changed, frames are
// run, and the panel's texts and running counts are read back. The fixture fills the global
// configuration and profile with 3000 silver, 50 gold and 3 of 5 fuel before it makes the panel,
// and clears both globals afterwards. A count moves a shown text towards the new amount over about
// a second, so the frame lengths the tests pass decide which value they see. The last test presses
// the panel's buttons and checks the tab of the market that opens.
class CurrencyPanelTest : public ui_testing::UiTest {
protected:
    CurrencyPanelTest() {
        config = std::make_shared<Configurations>();
        ResourceRechargeConfig fuel;
        fuel.resource = "fuel";
        fuel.maxAmount = 5;
        config->ResourcesRecharge.push_back(fuel);
        GlobalData::Configurations = config;
        GlobalData::UserProfile = std::make_shared<UserData>();
        Set("silver", 3000);
        Set("gold", 50);
        Set("fuel", 3);
        // Made last, because the first test expects 3000, 50 and 3/5 without running a frame.
        panel = ResourcesManager::InstantiateTemplate<CurrencyPanelController>(nullptr, CurrencyPanelController::kTemplate);
    }
    ~CurrencyPanelTest() override {
        GlobalData::UserProfile.reset();
        GlobalData::Configurations.reset();
    }
    void Set(const char* id, int amount) {
        UserProfileExtensions::SetResource(*GlobalData::UserProfile->UserProfileData, id, amount);
    }
    void Add(const char* id, int amount) {
        UserProfileExtensions::AddResource(*GlobalData::UserProfile, id, amount, "na", "na");
    }

    std::shared_ptr<Configurations> config;
    CurrencyPanelController* panel = nullptr;
};

TEST_F(CurrencyPanelTest, ShowsTheAmountsAndTheTankAtOnceAndCountsAChangeOverItsTime) {
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->maxFuel, 5) << "the tank of the fuel's recharge row";
    EXPECT_EQ(panel->Silver(), "3000");
    EXPECT_EQ(panel->Gold(), "50");
    EXPECT_EQ(panel->Fuel(), "3/5");
    Add("gold", 100);
    EXPECT_TRUE(panel->IsCounting("gold"));
    // Counts run in a straight line: 50 + (150 - 50) * 0.5 = 100.
    Frames(1, 0.5f);
    EXPECT_EQ(panel->Gold(), "100") << "halfway from the shown 50";
    Frames(2, 0.5f);
    EXPECT_EQ(panel->Gold(), "150");
    EXPECT_FALSE(panel->IsCounting("gold"));
}

TEST_F(CurrencyPanelTest, OnlyTheThreeCurrenciesRefreshItAndTheNamedEventsAlways) {
    ASSERT_NE(panel, nullptr);
    Add("key_for_crate", 1);
    EXPECT_FALSE(panel->IsCounting("silver") || panel->IsCounting("gold") || panel->IsCounting("fuel"));
    Add("gold", 1);
    // Only gold changed, yet the two unchanged currencies count as well: a resource update
    // refreshes all three together.
    EXPECT_TRUE(panel->IsCounting("silver") && panel->IsCounting("gold") && panel->IsCounting("fuel"));
    // 40 frames of 0.05 s are two seconds, enough for the counts to end before the next part.
    Frames(40, 0.05f);

    // With this off, a changed amount starts no count by itself; the currency's named event does,
    // and for that currency alone.
    panel->usingOnResourcesUpdated = false;
    Add("silver", 500);
    Frames(40, 0.05f);
    EXPECT_EQ(panel->Silver(), "3000") << "held back until the particle arrives";
    EventManager::DispatchEvent("SILVER_UPDATED");
    EXPECT_TRUE(panel->IsCounting("silver"));
    EXPECT_FALSE(panel->IsCounting("gold"));
    Frames(40, 0.05f);
    EXPECT_EQ(panel->Silver(), "3500");
}

TEST_F(CurrencyPanelTest, TwoQuickUpdatesLeaveOneCountTheLastOne) {
    ASSERT_NE(panel, nullptr);
    Add("gold", 50);
    Frames(1, 0.5f);  // shows 75
    Add("gold", 100);  // 200 now: the new count starts from the shown 75
    Frames(1, 0.5f);
    // 75 + (200 - 75) * 0.5 = 137.5, and the shown text drops the fraction.
    EXPECT_EQ(panel->Gold(), "137");
    Frames(2, 0.5f);
    EXPECT_EQ(panel->Gold(), "200");
    // Another second past the end, in which a surviving first count, aimed at 100, would show
    // itself.
    Frames(2, 0.5f);
    EXPECT_EQ(panel->Gold(), "200") << "no older count rewrites it";
}

TEST_F(CurrencyPanelTest, TheButtonsOpenTheMarketAtTheirSections) {
    ASSERT_NE(panel, nullptr);
    // Named presses rather than member pointers: gcc's checks misread a call through one here.
    struct Case {
        const char* button;
        MarketControllerTab tab;
    };
    const std::array<Case, 3> cases{Case{"Market", MarketControllerTab::Crates}, Case{"Gold", MarketControllerTab::Gold},
                                    Case{"Silver", MarketControllerTab::ConvertGold}};
    for (const Case& c : cases) {
        // A std::string, so that == compares the text and not two pointers.
        const std::string button = c.button;
        if (button == "Market") panel->OnClickMarket();
        if (button == "Gold") panel->OnGoldButtonHandler();
        if (button == "Silver") panel->OnSilverButtonHandler();
        Frames(30);
        auto* market = engine::Engine::Current().FindObjectOfType<MarketController>();
        ASSERT_NE(market, nullptr);
        EXPECT_EQ(market->CurrentTab(), c.tab);
        // Closed, with a frame to take effect, so that the next pass's search does not find this
        // market with its old tab.
        market->Close(false);
        Frames(1);
    }
}

}  // namespace
