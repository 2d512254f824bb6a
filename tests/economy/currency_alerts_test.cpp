/** @file currency_alerts_test.cpp The silver and gold alerts, the ads alert and the rewards dialog's commands. */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ui/ui_fixture.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "economy/ads_alert_controller.h"
#include "economy/bank_item_info_controller.h"
#include "economy/gold_alert_controller.h"
#include "economy/market_controller.h"
#include "economy/resource_container.h"
#include "economy/rewards_controller.h"
#include "economy/silver_alert_controller.h"
#include "engine/engine.h"
#include "engine/ui/graphic.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/dialog_utils.h"
#include "ui/terminal/ui_tree_view.h"

namespace {

using DataModel::Constants::ResourceItem;

// One resource change as the profile's event reports it. The default comparison covers all fields,
// so a test can compare a whole list, order included.
struct Change {
    std::string id;
    int previous, current;
    std::string source, arg;
    friend bool operator==(const Change&, const Change&) = default;
};

// The configuration is built by hand and stays editable through config, so a test can change the
// rate or the bank between two dialogs.
class CurrencyAlertsTest : public ui_testing::UiTest {
protected:
    CurrencyAlertsTest() {
        config = std::make_shared<Configurations>();
        for (const char* id : {"silver", "gold"}) {
            ResourceConfig row;
            row.id = id;
            row.fontColor = "FFD700";
            config->Resources.push_back(row);
        }
        // The pack sizes rise with the number, and the gold alert's expected picks below depend on
        // these exact amounts.
        const std::pair<const char*, const char*> bank[] = {
            {"bankitem_gold_1", "gold:80"}, {"bankitem_gold_2", "gold:450"}, {"bankitem_gold_3", "gold:1000"},
            {"bankitem_gold_4", "gold:2200"}, {"bankitem_gold_5", "gold:4800"}, {"bankitem_gold_6", "gold:12500"}};
        for (const auto& [id, prize] : bank) {
            BankConfig row;
            row.id = id;
            row.priceDefault = "4.99";
            row.mainPrize = prize;
            row.isActive = true;
            config->Bank.push_back(row);
        }
        config->Localization.push_back({"silver", "", "Silver"});
        Configurations::Optimize(*config);
        // Written straight into the dictionary after Optimize, with no Constants row behind it.
        // Tests change or erase the rate in the same place.
        config->Constants_dic["goldForSilver"] = "100";
        GlobalData::Configurations = config;
        // Texts cached under another test's configuration would otherwise be shown in place of
        // this one's.
        LocalizationManager::ClearCache();
        GlobalData::UserProfile = std::make_shared<UserData>();
        // The three tags, 0 to 2, keep this object's listeners apart and are used again for their
        // removal. A test that adds a listener of its own needs another number.
        EventManager::AddEventListener("SAVE_GAME", Handler([this](Events::Event&) { ++saves; }, 0));
        EventManager::AddEventListener(ProfileResourcesChangedEvent::ID, Handler([this](Events::Event& e) {
                                           auto& c = static_cast<ProfileResourcesChangedEvent&>(e);
                                           changes.push_back({c.ResourceId(), c.Previous(), c.Current(), c.Source(), c.ResourceArg()});
                                       }, 1));
        EventManager::AddEventListener(AdsEvent::ID, Handler([this](Events::Event& e) {
                                           requests.push_back(static_cast<AdsEvent&>(e).Source);
                                       }, 2));
    }
    ~CurrencyAlertsTest() override {
        // Removal goes by object and tag, so an empty function is enough. It comes first because
        // the stored lambdas point to this object and must not be called once it is gone.
        EventManager::RemoveEventListener("SAVE_GAME", Handler({}, 0));
        EventManager::RemoveEventListener(ProfileResourcesChangedEvent::ID, Handler({}, 1));
        EventManager::RemoveEventListener(AdsEvent::ID, Handler({}, 2));
        GlobalData::UserProfile.reset();
        GlobalData::Configurations.reset();
        LocalizationManager::ClearCache();
    }
    // The object and the tag form the handler's identity, not the function, since two function
    // objects can't be compared.
    Events::EventHandler Handler(std::function<void(Events::Event&)> call, int tag) {
        return Events::EventHandler::Keyed(this, tag, std::move(call));
    }
    DataModel::ProfileData& Profile() { return *GlobalData::UserProfile->UserProfileData; }
    // Sets the starting balance and then empties the list, so that changes holds just what the
    // test itself causes.
    void Hold(int silver, int gold) {
        UserProfileExtensions::SetResource(Profile(), "silver", silver);
        UserProfileExtensions::SetResource(Profile(), "gold", gold);
        changes.clear();
    }
    template <typename T>
    T* Open() const {
        // Searches by type in the current engine. Whether the dialog found is open is a separate
        // question, answered by IsOpened().
        return engine::Engine::Current().FindObjectOfType<T>();
    }

    // The same object as GlobalData::Configurations, so an edit here is seen by the dialogs
    // without loading anything again.
    std::shared_ptr<Configurations> config;
    int saves = 0;
    // Filled in the order of the events, which lets a test check that the gold is taken before the
    // silver is added.
    std::vector<Change> changes;
    std::vector<SourceAdvertisingInitiationType> requests;
};

// At 100 silver for a gold, 250 missing silver costs 2.5 gold, rounded up to 3. The player still
// gets 250 and not the 300 that three gold would be worth.
TEST_F(CurrencyAlertsTest, TheSilverExchangeTakesTheRoundedUpGoldAndAddsExactlyTheMissingSilver) {
    Hold(0, 10);
    auto* alert = dynamic_cast<SilverAlertController*>(DialogUtils::ShowAlertDialogByCurrency("silver", 250));
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->fullPrice, 3);
    EXPECT_EQ(alert->AmountText->text, "250");
    EXPECT_EQ(alert->BuyText->text, "3");
    // Taken before the exchange because the dialog closes itself there. Afterwards the handle may
    // be empty, and the check accepts that as closed.
    const auto handle = alert->GetHandle<SilverAlertController>();
    alert->OnNextBtnHandler();
    // The gold leaves first, from 10 to 7, and names silver as what it was spent on. The silver
    // follows with no such argument.
    EXPECT_EQ(changes, (std::vector<Change>{{"gold", 10, 7, "na", "silver"}, {"silver", 0, 250, "na", "na"}}));
    // Two resources change, but the game is asked to save once.
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(handle && handle->IsOpened());
    EXPECT_EQ(std::any_cast<bool>(alert->Result()), false) << "the exchange closes with false";
    auto* rewards = Open<RewardsController>();
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->Items(), (std::vector<ResourceItem>{{"silver", 250}}));
}

// The price has to be computed in whole numbers. Rounding a fraction could turn an exact multiple
// such as 700 at 100 into 8 gold instead of 7.
TEST_F(CurrencyAlertsTest, TheSilverPriceIsTheExactCeilingOfTheRate) {
    // Whole silver over whole gold: multiples cost their quotient, one more silver a gold more.
    const struct {
        const char* rate;
        int silver, gold;
    } cases[] = {{"100", 100, 1}, {"100", 101, 2}, {"100", 300, 3}, {"100", 700, 7}, {"100", 99, 1},
                 {"3", 9, 3},     {"3", 10, 4},    {"7", 49, 7},    {"1000", 1, 1},  {"100", 2147483600, 21474836}};
    // The last case lies just below the largest int. Adding rate - 1 before the division, the
    // usual way to round up, would give 2147483699 and overflow an int.
    for (const auto& k : cases) {
        // Set before the dialog is created, so the price is worked out at this case's rate.
        config->Constants_dic["goldForSilver"] = k.rate;
        auto* alert = ui->ShowDialog<SilverAlertController>(DialogNameConstants::ALERT_SILVER);
        ASSERT_NE(alert, nullptr);
        alert->SetAmount(k.silver);
        EXPECT_EQ(alert->BuyText->text, std::to_string(k.gold)) << k.silver << " at " << k.rate;
        // Closed before the next case, so the dialogs don't pile up over the table.
        alert->Close(false);
    }
}

TEST_F(CurrencyAlertsTest, TooLittleGoldOpensTheGoldAlertForTheDifferenceAndChangesNothing) {
    // The price is 3 gold and 2 are held, so the gold alert has to ask for the difference of 1 and
    // not for the full price.
    Hold(0, 2);
    auto* alert = dynamic_cast<SilverAlertController*>(DialogUtils::ShowAlertDialogByCurrency("silver", 250));
    ASSERT_NE(alert, nullptr);
    alert->Exchange();
    auto* gold = Open<GoldAlertController>();
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->need, 1);
    EXPECT_TRUE(alert->IsOpened()) << "the silver alert stays under it";
    // Neither the 2 gold held nor any silver may move, and nothing is saved: the exchange goes
    // through whole or not at all.
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(saves, 0);

    // Nothing missing offers nothing.
    alert->SetAmount(0);
    // With nothing to buy, the 2 gold in hand would cover any price of zero, so the empty list
    // shows that no exchange of nothing is recorded.
    alert->Exchange();
    EXPECT_TRUE(changes.empty());
}

TEST_F(CurrencyAlertsTest, AMissingOrUnfitRateSellsSilverOneForOne) {
    // The empty text stands for a missing constant, which is erased below. Zero could not serve as
    // a divisor and a negative rate would turn the price negative, so all three count as a rate of
    // 1.
    for (const char* rate : {"", "0", "-5"}) {
        if (*rate) config->Constants_dic["goldForSilver"] = rate;
        else config->Constants_dic.erase("goldForSilver");
        auto* alert = ui->ShowDialog<SilverAlertController>(DialogNameConstants::ALERT_SILVER);
        ASSERT_NE(alert, nullptr);
        alert->SetAmount(76);
        EXPECT_EQ(alert->invertPrice, 1) << rate;
        // At one for one, 76 silver costs 76 gold.
        EXPECT_EQ(alert->fullPrice, 76) << rate;
        alert->Close(false);
    }
}

// A pack that gives exactly the amount needed is passed over: a need of 80 skips the pack of 80
// and shows 450. When no pack is larger, as for 20000, the last one is shown.
TEST_F(CurrencyAlertsTest, TheGoldAlertShowsTheFirstPackWhosePrizeExceedsTheNeedStrictly) {
    struct Case {
        int need;
        const char* pack;
        const char* amount;
    };
    for (const Case& c : {Case{1, "bankitem_gold_1", "80"}, Case{80, "bankitem_gold_2", "450"},
                          Case{4800, "bankitem_gold_6", "12500"}, Case{20000, "bankitem_gold_6", "12500"}}) {
        auto* alert = ui->ShowDialog<GoldAlertController>(DialogNameConstants::ALERT_GOLD);
        ASSERT_NE(alert, nullptr);
        alert->Initialize(c.need);
        EXPECT_EQ(alert->Amount->text, std::to_string(c.need));
        // The tile is used right after this, so the test has to stop if the alert has none.
        ASSERT_TRUE(alert->bankItem);
        EXPECT_EQ(alert->bankItem->bankItemId, c.pack) << c.need;
        // The tile shows the number alone, taken from a prize written as "gold:80".
        EXPECT_EQ(alert->bankItem->Amount(), c.amount) << c.need;
        EXPECT_EQ(alert->bankItem->Price(), "4.99");
        alert->Close(false);
    }
    // A catalogue without the later packs shows the last there is.
    config->Bank.resize(2);
    // Two packs remain, 80 and 450. Neither exceeds 20000, so the second is shown although it is
    // far too small.
    auto* alert = ui->ShowDialog<GoldAlertController>(DialogNameConstants::ALERT_GOLD);
    alert->Initialize(20000);
    EXPECT_EQ(alert->bankItem->bankItemId, "bankitem_gold_2");
}

TEST_F(CurrencyAlertsTest, TheMarketButtonsOpenTheMarketAtTheirSectionAndCloseWithTrue) {
    auto* gold = ui->ShowDialog<GoldAlertController>(DialogNameConstants::ALERT_GOLD);
    gold->Initialize(5);
    // The button both opens the market and closes the alert, and its result of true differs from
    // the false that a silver exchange closes with.
    gold->OnNextBtnHandler();
    auto* market = Open<MarketController>();
    ASSERT_NE(market, nullptr);
    EXPECT_EQ(market->CurrentTab(), MarketControllerTab::Gold);
    EXPECT_EQ(std::any_cast<bool>(gold->Result()), true);

    // With the market open the silver alert turns it to the exchange section.
    auto* silver = ui->ShowDialog<SilverAlertController>(DialogNameConstants::ALERT_SILVER);
    silver->SetAmount(10);
    silver->OnClickGoToMarket();
    // The market found earlier is looked at again, so the alert must have switched the open one
    // instead of leaving it at the gold section.
    EXPECT_EQ(market->CurrentTab(), MarketControllerTab::ConvertGold);
    EXPECT_EQ(std::any_cast<bool>(silver->Result()), true);
}

TEST_F(CurrencyAlertsTest, ABankTileWithoutRowHidesAndRaisesTheGameError) {
    engine::GameObject& tile = engine().CreateObject("Tile");
    auto& bank = tile.AddComponent<BankItemInfoController>();
    std::vector<std::string> errors;
    // Tag 3 is free, as the fixture uses 0 to 2. The lambda holds a reference to the local list,
    // so it has to be removed before this test ends.
    EventManager::AddEventListener("GameErrorEvent", Handler([&errors](Events::Event&) { errors.push_back("x"); }, 3));
    bank.SetBankItem("bankitem_none");
    // Removed before the inactive row is tried, so the one error counted below comes from the
    // unknown id alone.
    EventManager::RemoveEventListener("GameErrorEvent", Handler({}, 3));
    EXPECT_FALSE(tile.activeSelf());
    EXPECT_EQ(errors.size(), 1u);
    config->Bank[0].isActive = false;
    bank.SetBankItem("bankitem_gold_1");
    EXPECT_FALSE(tile.activeSelf()) << "an inactive row hides the tile";
    // The same tile, hidden twice by now, has to come back once it gets an active row.
    bank.SetBankItem("bankitem_gold_2");
    EXPECT_TRUE(tile.activeSelf());
}

// The alert sends its request when it is initialised and then waits for an answer. The first one
// closes it, with true for a completed ad and false for a dismissal or an error.
TEST_F(CurrencyAlertsTest, TheAdsAlertAsksWithoutSourceAndClosesOnTheFirstAnswerOnly) {
    struct Case {
        AdsCallbackEventType answer;
        bool result;
    };
    for (const Case& c : {Case{AdsCallbackEventType::Complete, true}, Case{AdsCallbackEventType::Dismissed, false},
                          Case{AdsCallbackEventType::ErrorAdNotAvailable, false}}) {
        auto* alert = ui->ShowDialog<AdsAlertController>(DialogNameConstants::ALERT_ADS);
        ASSERT_NE(alert, nullptr);
        alert->Initialize(AdsTypes::RewardedVideo, AdsPlacementTypes::RetryRace);
        EXPECT_TRUE(alert->IsInit());
        ASSERT_TRUE(alert->context);
        // Right after the request, neither the offer to show an ad nor the error is set.
        EXPECT_FALSE(alert->context->IsShow.Get() || alert->context->IsError.Get());
        // An answer for another placement closes it all the same.
        AdsCallbackEvent answer(c.answer, AdsTypes::RewardedVideo, AdsPlacementTypes::DoubleCrate,
                                SourceAdvertisingInitiationType::Undefined);
        EventManager::DispatchEvent(answer);
        EXPECT_FALSE(alert->IsOpened());
        EXPECT_EQ(std::any_cast<bool>(alert->Result()), c.result);
    }
    // One request for each of the three alerts. This is checked before the fourth alert is opened,
    // which would add its own to the list.
    EXPECT_EQ(requests, std::vector<SourceAdvertisingInitiationType>(3, SourceAdvertisingInitiationType::Undefined));
    EXPECT_TRUE(Logged("<color=#EEEEEE>[AdsAlertController] AdsCallbackEventType: Dismissed, AdsType: RewardedVideo</color>"));

    auto* alert = ui->ShowDialog<AdsAlertController>(DialogNameConstants::ALERT_ADS);
    alert->Initialize(AdsTypes::RewardedVideo, AdsPlacementTypes::AutopilotTicket);
    // OK closes the alert with false before an answer has come. The completed ad that follows must
    // not turn that result into true.
    alert->OnOkBtnHandler();
    AdsCallbackEvent late(AdsCallbackEventType::Complete, AdsTypes::RewardedVideo, AdsPlacementTypes::AutopilotTicket,
                          SourceAdvertisingInitiationType::Undefined);
    EventManager::DispatchEvent(late);
    EXPECT_EQ(std::any_cast<bool>(alert->Result()), false) << "a later answer is ignored";
}

TEST_F(CurrencyAlertsTest, RewardsCloseTrueOnOkFalseOnReturnAndARefillReplacesTheRows) {
    auto* rewards = ui->ShowDialog<RewardsController>(DialogNameConstants::REWARDS);
    ASSERT_NE(rewards, nullptr);
    rewards->Initialize({{"silver", 1}, {"gold", 2}});
    // The second call has to replace the rows of the first, not add to them.
    rewards->Initialize({{"silver", 76}});
    Frames(1);
    std::vector<ResourceContainer*> rows;
    for (engine::GameObject* child : rewards->content->children())
        if (!child->IsPendingDestroy())
            if (auto* row = child->GetComponent<ResourceContainer>()) rows.push_back(row);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->amount->text, "76");
    // Unlike the rows, this list keeps growing: silver and gold from the first call, then silver
    // again from the second.
    EXPECT_EQ(rewards->prizesList, (std::vector<std::string>{"silver", "gold", "silver"}));
    ASSERT_TRUE(rewards->context);
    rewards->context->Return.Execute();
    EXPECT_EQ(std::any_cast<bool>(rewards->Result()), false);

    // A new dialog, since the first has closed with its result. It gets no prizes at all, and OK
    // must still close it with true.
    auto* again = ui->ShowDialog<RewardsController>(DialogNameConstants::REWARDS);
    again->Initialize({});
    again->context->Ok.Execute();
    EXPECT_EQ(std::any_cast<bool>(again->Result()), true);
}

}  // namespace
