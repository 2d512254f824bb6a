/** @file league_points_alert_test.cpp The league points alert: its price in gold, the purchase and the gold alert when gold is short. */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ui/ui_fixture.h"
#include "competition/league_points_alert_controller.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "economy/gold_alert_controller.h"
#include "economy/rewards_controller.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/dialog_utils.h"

namespace {

// Resource changes as "id{delta}@source/arg", and the bare events named.
class AlertBus {
public:
    // The handler is bound to this object's address, so the destructor has to remove it under the
    // same ids, and copying is ruled out below.
    AlertBus() {
        for (const char* id : kIds) EventManager::AddEventListener(id, Events::EventHandler::Bind(this, &AlertBus::On));
    }
    ~AlertBus() {
        for (const char* id : kIds) EventManager::RemoveEventListener(id, Events::EventHandler::Bind(this, &AlertBus::On));
    }
    AlertBus(const AlertBus&) = delete;
    AlertBus& operator=(const AlertBus&) = delete;
    std::vector<std::string> entries;

private:
    static constexpr const char* kIds[] = {ProfileResourcesChangedEvent::ID, "SAVE_GAME"};
    // A resource change is written with its signed difference, so paying 3 gold reads "gold-3".
    // The save event carries no amount and is recorded by its type.
    void On(Events::Event& e) {
        if (auto* change = dynamic_cast<ProfileResourcesChangedEvent*>(&e))
            entries.push_back(change->ResourceId() + std::to_string(change->Current() - change->Previous()) + "@" +
                              change->Source() + "/" + change->ResourceArg());
        else
            entries.push_back(e.Type());
    }
};

// Fixture with a rate of 10 points a gold and an empty profile. Tests that need gold set it
// themselves before opening the alert.
class LeaguePointsAlertTest : public ui_testing::UiTest {
protected:
    LeaguePointsAlertTest() {
        Use("10");
        user = std::make_shared<UserData>();
        GlobalData::UserProfile = user;
        RewardsController::RegisterTemplates();
        ui->ShowScreen(ScreenType::Map, {}, false);
    }
    // GlobalData outlives the fixture, so the profile and the configuration are released here and
    // do not reach the next test.
    ~LeaguePointsAlertTest() override {
        GlobalData::UserProfile.reset();
        GlobalData::Configurations.reset();
    }
    // Replaces the whole configuration, not just the rate. The value is inserted as JSON text,
    // which is how zero and negative rates get in. Call it before opening the alert that should
    // use it.
    static void Use(const std::string& goldForCups) {
        GlobalData::Configurations = Configurations::Load(
            R"({"Resources": [{"id": "gold", "type": "currency"}, {"id": "league_rating_points", "type": "currency"}],
                "Constants": [{"id": "goldForCups", "value": ")" + goldForCups + R"("}]})");
    }
    // Goes through the general choice of alert by currency. The result is null if that choice
    // gives another dialog type, so tests assert it before use.
    LeaguePointsAlertController* OpenAlert(int price) {
        return dynamic_cast<LeaguePointsAlertController*>(DialogUtils::ShowAlertDialogByCurrency("league_rating_points", price));
    }
    // Finds the first live component of the type. Objects already marked for destruction are
    // passed over, and null means that no such dialog is open.
    template <typename T>
    T* Open() {
        for (auto* object : engine().AllObjects())
            if (auto* found = object->GetComponent<T>(); found && !object->IsPendingDestroy()) return found;
        return nullptr;
    }
    int Amount(const char* id) { return UserProfileExtensions::GetResource(*user, id); }

    std::shared_ptr<UserData> user;
};

// The price is points divided by 10, rounded up: 25 gives 2.5 and costs 3, 30 costs exactly 3, and
// 31 costs 4. A single point still costs 1 gold, and zero points cost nothing.
TEST_F(LeaguePointsAlertTest, TheWholePriceIsSoldAtTenPointsAGoldRoundedUp) {
    const struct {
        int points, gold;
    } cases[] = {{25, 3}, {30, 3}, {31, 4}, {0, 0}, {1, 1}};
    for (const auto& c : cases) {
        auto* alert = OpenAlert(c.points);
        ASSERT_NE(alert, nullptr) << "the resource alerts open it";
        EXPECT_EQ(alert->amount, c.points);
        EXPECT_EQ(alert->fullPrice, c.gold) << c.points << " points";
        alert->Close(false);
    }
}

// With a rate that cannot be used, the alert falls back to 1 point a gold, so 25 points cost 25
// gold and the offer stays usable.
TEST_F(LeaguePointsAlertTest, APriceConstantOfZeroOrLessSellsAPointAGoldAndWarns) {
    for (const char* value : {"0", "-4"}) {
        Use(value);
        auto* alert = OpenAlert(25);
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->invertPrice, 1) << value;
        EXPECT_EQ(alert->fullPrice, 25) << value;
        alert->Close(false);
    }
    // Counts the warnings that name the constant over the whole log. Two are expected, one for
    // each of the two bad values.
    int warned = 0;
    for (const auto& entry : Console::GetFullConsoleLog())
        warned += entry.LogType == ConsoleLogType::Warning && entry.Text.find("\"goldForCups\"") != std::string::npos;
    EXPECT_EQ(warned, 2);
}

// 3 gold is exactly the price of 25 points, so this checks that an equal amount is enough and
// leaves 0.
TEST_F(LeaguePointsAlertTest, GoldEqualToThePriceBuysThePointsAndShowsThem) {
    UserProfileExtensions::SetResource(*user->UserProfileData, "gold", 3);
    auto* alert = OpenAlert(25);
    ASSERT_NE(alert, nullptr);
    AlertBus bus;
    alert->OnNextBtnHandler();
    // The debit comes before the credit, and the save follows both, so the stored profile has the
    // finished exchange.
    EXPECT_EQ(bus.entries,
              (std::vector<std::string>{"gold-3@map/league_rating_points", "league_rating_points25@map/na", "SAVE_GAME"}));
    EXPECT_EQ(Amount("gold"), 0);
    EXPECT_EQ(Amount("league_rating_points"), 25);
    EXPECT_FALSE(alert->IsOpened());
    auto* rewards = Open<RewardsController>();
    ASSERT_NE(rewards, nullptr);
}

// 25 points cost 3 gold and the profile has 1, so the gold alert asks for 2. The empty event list
// shows that the purchase stopped before any debit or save, and the open offer can be used again
// once there is gold.
TEST_F(LeaguePointsAlertTest, TooLittleGoldOpensTheGoldAlertForTheDifferenceAndChangesNothing) {
    UserProfileExtensions::SetResource(*user->UserProfileData, "gold", 1);
    auto* alert = OpenAlert(25);
    ASSERT_NE(alert, nullptr);
    AlertBus bus;
    alert->OnNextBtnHandler();
    auto* gold = Open<GoldAlertController>();
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->need, 2);
    EXPECT_TRUE(alert->IsOpened()) << "the offer stays";
    EXPECT_TRUE(bus.entries.empty());
    EXPECT_EQ(Amount("gold"), 1);
    EXPECT_EQ(Amount("league_rating_points"), 0);
}

}  // namespace
