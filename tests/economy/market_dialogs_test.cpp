/** @file market_dialogs_test.cpp The market, its confirmation, the crate info, the bank's grants and the offers. */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../ui/ui_fixture.h"
#include "common/tracked_records.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "economy/crate_chance_info_dialog_controller.h"
#include "economy/crate_opening_dialog_controller.h"
#include "economy/gold_alert_controller.h"
#include "economy/market/ads_reward_bank_item_controller.h"
#include "economy/market/bank_item_info_market_controller.h"
#include "economy/market/market_card_item.h"
#include "economy/market/market_context.h"
#include "economy/market/bank_item_title_controller.h"
#include "economy/market/buy_dialog_controller.h"
#include "economy/market/suggest_market_alert_controller.h"
#include "economy/resource_container.h"
#include "garage/cards/card_part_container.h"
#include "garage/cards/card_templates.h"
#include "engine/ui/data_binding.h"
#include "economy/market/bank_store_manager.h"
#include "economy/market/convert_gold_controller.h"
#include "economy/market/league_market_crate_info_controller.h"
#include "economy/market/market_confirm_controller.h"
#include "economy/market/market_new_car.h"
#include "economy/market/special_offer_launcher.h"
#include "economy/market/starter_pack_controller.h"
#include "economy/market/starter_pack_dialog.h"
#include "economy/market_controller.h"
#include "economy/rewards_controller.h"
#include "engine/engine.h"
#include "platform/ads_event.h"
#include "platform/store_service.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "services/log_app_purchase_event.h"
#include "state/application_manager.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/message_dialog_controller.h"

namespace {

using DataModel::Constants::ResourceItem;

// Every test runs on a fresh configuration, profile, store and save counter. The constructor
// publishes them through the statics of GlobalData, and the destructor clears them again, because
// those statics outlive the fixture object and would otherwise carry one test's state into the
// next.
class MarketDialogsTest : public ui_testing::UiTest {
protected:
    // The order matters here: rows go into the plain vectors first, Optimize then works on the
    // filled configuration, and only after that is it published. The constants have no rows in
    // this setup, so they are written straight into their lookup.
    MarketDialogsTest() {
        config = std::make_shared<Configurations>();
        // A price is written as currency id, colon, amount, so "gold:15" means 15 gold. An empty
        // price marks something the fixture does not put on sale by itself, such as the daily
        // crate or the currencies.
        const auto resource = [this](const char* id, const char* type, const char* price) {
            ResourceConfig row;
            row.id = id;
            row.type = type;
            row.price = price;
            config->Resources.push_back(row);
        };
        resource("silver", "currency", "");
        resource("gold", "currency", "");
        resource("key_for_crate", "key", "gold:15");
        resource("booster_crate_cards", "booster", "gold:30");
        resource("crate_market1", "crate", "gold:15");
        resource("crate_daily", "crate", "");
        resource("ucard_engine_1", "ucard", "gold:4");
        CarUpgradeCardsConfig card;
        card.id = "ucard_engine_1";
        card.type = "engine";
        card.rarity = "rare";
        // The three steps are what the owned-card test counts with: a card at level 2 looks at the
        // second entry and needs 4 duplicates for its next level.
        card.cardsPerLevel = {2, 4, 8};
        config->CarUpgradeCards.push_back(card);
        // The 1.5 shows up in the crate test, where a running booster turns the 10 cards of a
        // crate into 15.
        config->Boosters = {BoosterConfig{"booster_crate_cards", 3600, 1.5f, 0, ""}};
        LeagueConfig league;
        league.index = 1;
        league.name = "league_rookie";
        config->League.push_back(league);
        // Both crates hold 10 cards and 800 silver and belong to league 1, so they differ only in
        // type, id, name and guarantees. The name is built from the type: "market1" gives
        // "crate_market1", the same text as that crate's resource id. A guarantee reads as rarity,
        // dash, count.
        const auto crate = [this](const char* type, const char* id, std::vector<std::string> guaranty) {
            LeagueCratesConfig row;
            row.leagueIndex = 1;
            row.type = type;
            row.id = id;
            row.resourceId = id;
            row.cardsTotalAmount = 10;
            row.money = 800;
            row.cardsGuaranty = std::move(guaranty);
            row.name = std::string("crate_") + type;
            config->LeagueCrates.push_back(row);
        };
        // The first crate guarantees common cards only and the second adds a rare one. The tests
        // use the difference to show that a common guarantee gets no row of its own, while the
        // rare one does.
        crate("market1", "crate_market1", {"common-3"});
        crate("daily", "crate_daily", {"rare-2", "common-1"});
        BankConfig bank;
        bank.id = "bankitem_pack";
        bank.priceDefault = "2.99";
        // The order of the prizes is part of what the tests check: the rewards dialog and the
        // contents list must both show the silver before the keys.
        bank.otherPrizes = {"silver:500", "key_for_crate:2"};
        bank.isActive = true;
        config->Bank.push_back(bank);
        // The same object is pushed a second time with two fields changed, so the inactive row
        // keeps the price and prizes of the active one. If it is refused, only isActive can be the
        // cause.
        bank.id = "bankitem_off";
        bank.isActive = false;
        config->Bank.push_back(bank);
        OfferConfig offer;
        offer.id = 1;
        offer.active = 1;
        offer.price = "gold:150";
        offer.prize = {"silver:20000"};
        offer.item1 = {"offer_car", "silver:20000"};
        offer.expirable = 1;
        config->Offers.push_back(offer);
        // This must come after the last row is pushed. A test that later adds rows or changes a
        // crate's pools calls Optimize again before it opens a dialog that depends on them.
        Configurations::Optimize(*config);
        config->Constants_dic["free_daily_crate_time"] = "24";
        config->Constants_dic["silver_for_gold1"] = "1000,10";
        // The second number is deliberately a word. This pack cannot be read, and the test of the
        // silver packs expects it to sell nothing and to be named in the log.
        config->Constants_dic["silver_for_gold2"] = "5500,ten";
        config->Constants_dic["rewardForAd"] = "5";
        GlobalData::Configurations = config;
        LocalizationManager::ClearCache();
        GlobalData::UserProfile = std::make_shared<UserData>();
        // The clock starts at a fixed moment because several tests compare a stored time with
        // UtcNow() for equality, and others count hours back from it.
        GameDateTime::Initialize(*DateTime::FromParts(2026, 3, 10, 12, 0, 0, DateTimeKind::Utc));
        // The key is the fixture's address plus a number. Number 0 belongs to this listener; tests
        // that add listeners of their own use 1 to 4, so that removing theirs leaves the save
        // counter in place.
        EventManager::AddEventListener("SAVE_GAME", Events::EventHandler::Keyed(this, 0, [this](Events::Event&) { ++saves; }));
        store = &engine().CreateObject("Store").AddComponent<StoreService>();
        bankStore = &engine().CreateObject("Bank").AddComponent<BankStoreManager>();
    }
    // The listener captures this, so it has to go before the object does. It is found by its key
    // alone, which is why an empty handler is enough here. The cold start flag is static and the
    // offer launcher's tests change it, so it is put back to true for whichever test runs next.
    ~MarketDialogsTest() override {
        EventManager::RemoveEventListener("SAVE_GAME", Events::EventHandler::Keyed(this, 0, {}));
        GlobalData::UserProfile.reset();
        GlobalData::Configurations.reset();
        LocalizationManager::ClearCache();
        SpecialOfferLauncher::isColdStart = true;
    }
    DataModel::ProfileData& Profile() { return *GlobalData::UserProfile->UserProfileData; }
    int Held(const char* id) { return UserProfileExtensions::GetResource(*GlobalData::UserProfile, id); }
    // This sets the amount and does not add to it, so a test can call it repeatedly to start each
    // step from a known balance.
    void Hold(const char* id, int amount) { UserProfileExtensions::SetResource(Profile(), id, amount); }
    // Returns null when no object of the type exists. It does not ask whether a dialog is open, so
    // tests run a frame after Close before they expect null from it.
    template <typename T>
    T* Open() const {
        return engine::Engine::Current().FindObjectOfType<T>();
    }
    // An object counts as shown only if its parents are active too. An empty handle counts as not
    // shown instead of being dereferenced.
    static bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
    // Opens the confirmation the way the market does, in two steps: the dialog is shown first and
    // then given its item. It stays open afterwards, and the caller closes it before asking for
    // another one where that matters.
    MarketConfirmController* Confirm(const DataModel::MarketItem& item) {
        auto* dialog = ui->ShowDialog<MarketConfirmController>(DialogNameConstants::MARKET_CONFIRMATION);
        dialog->Initialize(item);
        return dialog;
    }
    // The discount is a fraction of the price: 0.25 takes a quarter off, and 1 makes the item
    // free, which sends the purchase through a video instead of gold. The amount is fixed at 5,
    // the number the purchase test expects to find in the rewards.
    static DataModel::MarketItem Item(const char* id, int price, float discount = 0, bool sold = false) {
        DataModel::MarketItem item;
        item.MarketType = "cards";
        item.ResourceId = id;
        item.ResourceAmount = 5;
        item.PriceId = "gold";
        item.PriceAmount = price;
        item.PriceDiscount = discount;
        item.IsSold = sold;
        return item;
    }
    // The booster starts at the current time and its row gives it 3600, so it is still running
    // when the dialog is built right after. The call appends without looking for an earlier entry,
    // which is why a loop that uses it clears the list first.
    void RunBooster() {
        DataModel::BoosterData b;
        b.Id = "booster_crate_cards";
        b.Started = b.LastUpdate = GameDateTime::UtcNow();
        Profile().Boosters.push_back(b);
    }

    // This is the same object that GlobalData holds, so a change made through this pointer is seen
    // by the dialogs as well.
    std::shared_ptr<Configurations> config;
    // Both pointers only refer to components; the engine objects created in the constructor own
    // them.
    StoreService* store = nullptr;
    BankStoreManager* bankStore = nullptr;
    int saves = 0;
};

TEST_F(MarketDialogsTest, TheConfirmationShowsOneButtonOfFour) {
    // The gold values sit on the boundary: 20 gold for a price of 20 gives the active buy button,
    // 19 gives the inactive one. In the last two cases 100 gold covers the price, so only the sold
    // mark or the running booster can have disabled the button. The free cases hold no gold at
    // all, which shows that a free item ignores the balance.
    struct Case {
        const char* name;
        DataModel::MarketItem item;
        int gold;
        bool booster;
        int shown;  // free active, buy active, free inactive, buy inactive
    } cases[] = {
        {"free", Item("ucard_engine_1", 40, 1), 0, false, 0},
        {"free sold", Item("ucard_engine_1", 40, 1, true), 0, false, 2},
        {"paid", Item("ucard_engine_1", 20), 20, false, 1},
        {"paid short", Item("ucard_engine_1", 20), 19, false, 3},
        {"paid sold", Item("ucard_engine_1", 20, 0, true), 100, false, 3},
        {"booster running", Item("booster_crate_cards", 30), 100, true, 3},
    };
    // One profile serves all cases, so gold and boosters are set anew each time. Without the
    // clear, a case placed after the booster one would still find it running.
    for (const auto& c : cases) {
        Hold("gold", c.gold);
        Profile().Boosters.clear();
        if (c.booster) RunBooster();
        auto* dialog = Confirm(c.item);
        const engine::Handle<engine::GameObject> buttons[] = {dialog->freeActive, dialog->buyActive, dialog->freeInactive,
                                                              dialog->buyInactive};
        // All four buttons are checked in each case, so a second button left visible fails the
        // test just as the wrong one does.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Shown(buttons[i]), i == c.shown) << c.name << " button " << i;
        dialog->Close(false);
    }
}

TEST_F(MarketDialogsTest, TheConfirmationPricesWithTheDiscount) {
    // A quarter off 100 leaves 75. The label goes on after the number, so only the digits and the
    // space behind them are compared; the space also rules out a longer number such as 750.
    auto* dialog = Confirm(Item("ucard_engine_1", 100, 0.25f));
    EXPECT_EQ(dialog->priceLabel->text.substr(0, 3), "75 ");
    EXPECT_EQ(dialog->oldPriceLabel->text, "100");
    EXPECT_TRUE(dialog->oldPriceLabel->gameObject().activeSelf());
    dialog->Close(false);
    // Three percent off 10 is 9.7, which is shown as 10. With both prices reading the same, the
    // old one is hidden, since crossing out an equal number would announce a discount nobody gets.
    dialog = Confirm(Item("ucard_engine_1", 10, 0.03f));
    EXPECT_EQ(dialog->priceLabel->text.substr(0, 3), "10 ");
    EXPECT_FALSE(dialog->oldPriceLabel->gameObject().activeSelf());
}

TEST_F(MarketDialogsTest, ACrateShowsItsSilverCardsAndGuarantees) {
    auto* dialog = Confirm(Item("crate_market1", 15));
    EXPECT_EQ(dialog->silverLabel->text, "800");
    EXPECT_EQ(dialog->cardsLabel->text, "10");
    EXPECT_TRUE(dialog->guaranteeParent->children().empty()) << "a common guarantee adds no row";
    EXPECT_FALSE(Shown(dialog->guaranteeNote));
    EXPECT_EQ(dialog->GetRes(), "crate_market1_1");
    dialog->Close(false);
    // The dialog takes the booster into account when it is initialized, so it is closed and opened
    // again here. Ten cards times 1.5 gives the 15 below.
    RunBooster();
    dialog = Confirm(Item("crate_market1", 15));
    EXPECT_EQ(dialog->cardsLabel->text, "15");
}

TEST_F(MarketDialogsTest, TheChancesOfTheConfirmationAndTheCrateInfoNameTheirCrate) {
    // A common blueprint of weight 150 and a rare part card of weight 50: 75 and 25 of a hundred.
    ResourceConfig blueprint;
    blueprint.id = "bp_street";
    blueprint.type = "blueprint";
    blueprint.rarity = "common";
    blueprint.chance = 150;
    config->Resources.push_back(blueprint);
    // These rows were already processed by the constructor's Optimize. The weights and pools set
    // here are therefore followed by another call, made before the first dialog opens.
    for (auto& row : config->Resources)
        if (row.id == "ucard_engine_1") {
            row.rarity = "rare";
            row.chance = 50;
        }
    for (auto& crate : config->LeagueCrates)
        if (crate.type == "market1") {
            crate.blueprintsPool = {"bp_street"};
            crate.partsPool = {"ucard_engine_1"};
        }
    Configurations::Optimize(*config);
    // No frame runs between closing the first chances dialog and looking for the second, so the
    // closed one may still exist. Checking IsOpened keeps the lookup from returning it, which a
    // plain Open() could do.
    const auto opened = [this] {
        CrateChanceInfoDialogController* chances = nullptr;
        for (auto* d : engine().FindObjectsOfType<CrateChanceInfoDialogController>())
            if (d->IsOpened()) chances = d;
        return chances;
    };
    const std::string title =
        LocalizationManager::Get("crate_market1") + " (" + LocalizationManager::Get("league_rookie") + ")";

    Confirm(Item("crate_market1", 15))->OnClickChanceInfo();
    auto* chances = opened();
    ASSERT_NE(chances, nullptr) << "from the purchase confirmation";
    EXPECT_EQ(chances->titleText->text, title);
    // The total weight is 150 + 50 = 200, so the blueprint gets 150 / 200 and the part card 50 /
    // 200. The texts are indexed by rarity: common is at 0 and rare at 1, in the cars' and the
    // parts' columns alike.
    EXPECT_EQ(chances->carsPercentTexts[0]->text, "75.00%");
    EXPECT_EQ(chances->partsPercentTexts[1]->text, "25.00%");
    chances->Close(false);

    auto* info = ui->ShowDialog<LeagueMarketCrateInfoController>(DialogNameConstants::CRATES_MARKET_INFO);
    // This dialog is given the crate's type, not its resource id as in the confirmation. Both
    // routes have to end at the same crate row and so at the same title and chances.
    info->Initialize("market1", "crates", true);
    info->OnClickChanceInfo();
    chances = opened();
    ASSERT_NE(chances, nullptr) << "from the market crate info";
    EXPECT_EQ(chances->titleText->text, title);
    EXPECT_EQ(chances->partsPercentTexts[1]->text, "25.00%");
}

// With 5 gold against a price of 20, the handler must take nothing. The false result is how
// whoever opened the dialog learns that no sale took place.
TEST_F(MarketDialogsTest, ShortOfThePriceTheAlertOpensAndTheDialogClosesFalse) {
    Hold("gold", 5);
    auto* dialog = Confirm(Item("ucard_engine_1", 20));
    dialog->BuyHandler();
    EXPECT_NE(Open<GoldAlertController>(), nullptr);
    EXPECT_EQ(std::any_cast<bool>(dialog->Result()), false);
    EXPECT_EQ(Held("gold"), 5);
}

TEST_F(MarketDialogsTest, APaidPurchaseShowsWhatItGrantedAndClosesTrue) {
    Hold("gold", 50);
    auto* dialog = Confirm(Item("ucard_engine_1", 20));
    dialog->BuyHandler();
    EXPECT_EQ(std::any_cast<bool>(dialog->Result()), true);
    // 50 gold less the price of 20. The granted amount below is the 5 that Item() puts into each
    // item.
    EXPECT_EQ(Held("gold"), 30);
    auto* rewards = Open<RewardsController>();
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->Items(), (std::vector<ResourceItem>{{"ucard_engine_1", 5}}));
}

TEST_F(MarketDialogsTest, ACompletedVideoStartsTheCooldownEvenWhenTheSaleIsRefused) {
    testing_support::TrackedRecords tracked;
    // The item is free because of the discount of 1, and its id is in no resource row, so the sale
    // fails after the video. This separates what the video itself causes from what a successful
    // sale would cause.
    auto item = Item("no_such_resource", 40, 1);
    auto* dialog = Confirm(item);
    std::vector<AdsPlacementTypes> asked;
    EventManager::AddEventListener(AdsEvent::ID, Events::EventHandler::Keyed(this, 1, [&asked](Events::Event& e) {
                                       asked.push_back(static_cast<AdsEvent&>(e).Placement);
                                   }));
    // For a free item this only asks for a video. The purchase goes on when the advertising
    // callback arrives, which the test dispatches by hand below.
    dialog->BuyHandler();
    EventManager::RemoveEventListener(AdsEvent::ID, Events::EventHandler::Keyed(this, 1, {}));
    EXPECT_EQ(asked, (std::vector<AdsPlacementTypes>{AdsPlacementTypes::MarketFree}));
    // A dismissed video must leave no trace: the impression counter stays at 0 and the dialog goes
    // on waiting, as the completed callback after it shows.
    AdsCallbackEvent skipped(AdsCallbackEventType::Dismissed, AdsTypes::RewardedVideo, AdsPlacementTypes::MarketFree,
                             SourceAdvertisingInitiationType::Market);
    EventManager::DispatchEvent(skipped);
    EXPECT_EQ(Profile().DailyAdImpressionsCounter, 0);
    // This callback carries another placement than the one asked for, and the dialog still takes
    // it as the end of its own video. What it shares with the dismissed one is the video type and
    // the market as initiator.
    AdsCallbackEvent done(AdsCallbackEventType::Complete, AdsTypes::RewardedVideo, AdsPlacementTypes::AdsQuest,
                          SourceAdvertisingInitiationType::Market);
    EventManager::DispatchEvent(done);
    EXPECT_EQ(Profile().DailyAdImpressionsCounter, 1);
    // The cooldown starts from the completed video and does not depend on the sale. If it waited
    // for the sale, a refused item could be used to watch videos without any pause.
    EXPECT_EQ(Profile().freeMarketItemTimer, GameDateTime::UtcNow());
    auto advertising = tracked.Last(LogAppEventType::Advertising);
    EXPECT_EQ(advertising["Counter"], 1);
    EXPECT_EQ(advertising["Placement"], "Market");
    EXPECT_TRUE(dialog->IsOpened()) << "the refused sale keeps the dialog open";
}

TEST_F(MarketDialogsTest, TheFreeDailyCrateWaitsItsHours) {
    auto* dialog = ui->ShowDialog<LeagueMarketCrateInfoController>(DialogNameConstants::CRATES_MARKET_INFO);
    dialog->Initialize("daily", "crates", true);
    EXPECT_TRUE(dialog->context.IsFree);
    // The daily crate has two guarantees, "rare-2" and "common-1", and only the rare one becomes
    // an item here.
    EXPECT_EQ(dialog->context.Items.size(), 1u) << "the common guarantee adds no row";
    // The constant sets a wait of 24 hours, so 23 hours after the last opening one hour is left,
    // and the button text has to say so.
    Profile().LeagueCrateDailyLastTimeOpen = GameDateTime::UtcNow() - TimeSpan::FromHours(23);
    const DateTime before = Profile().LeagueCrateDailyLastTimeOpen;
    dialog->UpdateTimer();
    EXPECT_EQ(dialog->context.ButtonFreeText, LocalizationManager::Get("free_in", {"1" + LocalizationManager::Get("hour")}));
    // The click itself must respect the wait, not just the button's text: neither the time of the
    // last opening nor the save counter may change.
    dialog->OnClickOpenFree();
    EXPECT_EQ(Profile().LeagueCrateDailyLastTimeOpen, before);
    EXPECT_EQ(saves, 0);

    // With 25 hours gone the wait of 24 is over. UpdateTimer is called by hand so that the text is
    // current without running a frame.
    Profile().LeagueCrateDailyLastTimeOpen = GameDateTime::UtcNow() - TimeSpan::FromHours(25);
    dialog->UpdateTimer();
    EXPECT_EQ(dialog->context.ButtonFreeText, LocalizationManager::Get("free_open"));
    dialog->OnClickOpenFree();
    // Opening the crate restarts the wait from the current time. Without this the same crate could
    // be opened again at once.
    EXPECT_EQ(Profile().LeagueCrateDailyLastTimeOpen, GameDateTime::UtcNow());
    EXPECT_NE(Open<CrateOpeningDialogController>(), nullptr) << "the crate opens, and its dialog saves what it rolled";
    EXPECT_GE(saves, 1);
    EXPECT_TRUE(dialog->IsOpened());
}

// The cost of 15 comes from the crate's resource row, "gold:15". The first half has 10 gold and
// must leave it untouched; the second has 20 and must pay.
TEST_F(MarketDialogsTest, APaidCrateOpeningTakesItsPriceOrOpensTheAlert) {
    Hold("gold", 10);
    auto* dialog = ui->ShowDialog<LeagueMarketCrateInfoController>(DialogNameConstants::CRATES_MARKET_INFO);
    dialog->Initialize("market1", "crates", true);
    EXPECT_EQ(dialog->context.OpeningCost, 15);
    dialog->OnClickOpenForGold();
    EXPECT_NE(Open<GoldAlertController>(), nullptr);
    EXPECT_EQ(Held("gold"), 10);
    EXPECT_FALSE(dialog->IsOpened());

    Hold("gold", 20);
    // The first attempt closed the dialog, so it is shown and initialized again instead of going
    // on with the old pointer.
    dialog = ui->ShowDialog<LeagueMarketCrateInfoController>(DialogNameConstants::CRATES_MARKET_INFO);
    dialog->Initialize("market1", "crates", true);
    dialog->OnClickOpenForGold();
    // 20 less 15 leaves 5. The crate's contents are rolled and may include gold, so only a lower
    // bound can be checked.
    EXPECT_GE(Held("gold"), 5) << "the crate's own gold comes on top of the change";
    EXPECT_NE(Open<CrateOpeningDialogController>(), nullptr);
    EXPECT_GE(saves, 1);
}

TEST_F(MarketDialogsTest, AnItemThatCannotBeSoldIsNotOfferedAndARewrittenTypeIsSaid) {
    // Each item of the list tests one rule. This one has a type the section does not know but can
    // otherwise be sold, so it is kept and treated as a card.
    DataModel::MarketItem odd = Item("ucard_engine_1", 4);
    odd.MarketType = "boosterz";
    // The resource exists here but the currency does not, so the price could never be paid and the
    // item must not be offered. The good key item further down the list has the same resource id,
    // which is why the check below compares the currency as well.
    DataModel::MarketItem unknownPrice = Item("key_for_crate", 15);
    unknownPrice.PriceId = "diamonds";
    // The positions matter, because the log messages name each item by its index: the odd type is
    // item 0 and the unknown resource is item 1.
    Profile().LeagueMarket.Items = {odd, Item("no_such_item", 0), unknownPrice, Item("key_for_crate", 15)};
    auto* market = ui->ShowDialog<MarketController>(DialogNameConstants::MARKET);
    market->Initialize(MarketControllerTab::Gold);
    Frames(2);
    std::vector<std::string> offered;
    for (const auto* tile : engine::Engine::Current().FindObjectsOfType<MarketCardItem>())
        offered.push_back(tile->Item().ResourceId.value_or("") + " " + tile->Item().PriceId.value_or(""));
    // The order in which the engine returns the tiles is not what is tested, so both sides are
    // compared in sorted order.
    std::sort(offered.begin(), offered.end());
    // The boosters section's tile is of the boosters table, not of the day's items.
    EXPECT_EQ(offered, (std::vector<std::string>{"booster_crate_cards gold", "key_for_crate gold", "ucard_engine_1 gold"}));
    // The correction is written back to the profile's own item and is not limited to the tile, so
    // later readers of the list find a valid type.
    EXPECT_EQ(Profile().LeagueMarket.Items[0].MarketType, "cards");
    EXPECT_TRUE(Logged("the market item 0 {\"MarketType\":\"boosterz\",\"ResourceId\":\"ucard_engine_1\""));
    EXPECT_TRUE(Logged("is of no type the cards section shows: it is shown as cards"));
    EXPECT_TRUE(Logged("the market item 1 {\"MarketType\":\"cards\",\"ResourceId\":\"no_such_item\""));
    EXPECT_TRUE(Logged("is not offered: its ResourceId names no resource"));
    EXPECT_TRUE(Logged("is not offered: its PriceId names no resource"));
}

TEST_F(MarketDialogsTest, TheTileAndItsConfirmationShowTheOwnedCardAsTheGarageDoes) {
    DataModel::CarCardData owned;
    owned.Id = "ucard_engine_1";
    owned.Level = 2;
    owned.LastLevel = 2;
    Profile().CarUpgradeCards.push_back(owned);
    // The owned duplicates are kept as a resource amount, apart from the card's level in the
    // profile. The widget has to bring the two together.
    Hold("ucard_engine_1", 3);
    Profile().LeagueMarket.Items = {Item("ucard_engine_1", 4)};
    CardTemplates::Register();  // as the start-up scene does
    auto* market = ui->ShowDialog<MarketController>(DialogNameConstants::MARKET);
    market->Initialize(MarketControllerTab::Cards);
    Frames(2);
    const CardPartContainer* shown = nullptr;
    for (auto* tile : engine::Engine::Current().FindObjectsOfType<MarketCardItem>())
        if (tile->Item().ResourceId == "ucard_engine_1") {
            // The tile reaches the widget through a handle, which is empty if no card was built.
            // The check comes first because the next line dereferences it.
            ASSERT_TRUE(tile->card);
            shown = tile->card->GetComponentInChildren<CardPartContainer>();
        }
    ASSERT_NE(shown, nullptr) << "the tile holds the card widget";
    // Level 2 of three steps is the eighth of ten; 3 of the 4 duplicates for the next.
    const auto expectCard = [](const CardPartContainer& widget) {
        ASSERT_NE(widget.cardConfig, nullptr);
        EXPECT_EQ(widget.cardConfig->rarity, "rare");
        EXPECT_EQ(widget.Level(), "8");
        EXPECT_EQ(widget.NeedAmount(), "3/4");
        EXPECT_FLOAT_EQ(widget.LevelProgress(), 0.75f);
    };
    expectCard(*shown);

    auto* dialog = Confirm(Item("ucard_engine_1", 4));
    ASSERT_TRUE(dialog->card);
    const auto* inDialog = dialog->card->GetComponentInChildren<CardPartContainer>();
    ASSERT_NE(inDialog, nullptr) << "the confirmation holds the card widget";
    expectCard(*inDialog);
}

TEST_F(MarketDialogsTest, TheMarketsContextShowsItsMarksAndColoursItsCurrencies) {
    // The lookup gives out constant rows, hence the cast. The row is changed in place and not
    // replaced, so no second Optimize is needed for the context to see the colour.
    auto& silver = const_cast<ResourceConfig&>(*config->Resources_dic.at("silver"));
    silver.fontColor = "C0C0C0";
    auto* market = ui->ShowDialog<MarketController>(DialogNameConstants::MARKET);
    auto* context = market->gameObject().GetComponent<MarketContext>();
    ASSERT_NE(context, nullptr);
    engine::GameObject& mark = engine::Engine::Current().CreateObject("Mark");
    auto& silverLabel = engine::ui::AddLabel(mark, "Silver");
    // The context's fields are pointed at objects made by the test, so the effect can be read from
    // them directly. The gold label is left unbound on purpose for the last call.
    context->partsMarker = mark.GetHandle();
    context->silverCurrency = silverLabel.GetHandle<engine::ui::Text>();
    context->PartsMarker(false);
    EXPECT_FALSE(mark.activeSelf());
    context->PartsMarker(true);
    EXPECT_TRUE(mark.activeSelf());
    context->SilverCurrency(1500);
    EXPECT_EQ(silverLabel.text, "<color=#C0C0C0>1500</color>");
    context->GoldCurrency(20);  // unbound: nothing to write, nothing breaks
}

TEST_F(MarketDialogsTest, TheContentsListScrollsSidewaysOnlyAfterItsNudge) {
    auto* contents = ui->ShowDialog<BankItemInfoMarketController>(BankItemInfoMarketController::kName);
    ASSERT_NE(contents, nullptr);
    ASSERT_TRUE(contents->scrollView);
    auto& scroll = *contents->scrollView;
    EXPECT_EQ(contents->itemParent.Get(), scroll.content.Get()) << "the goods are the scrolled content";
    // The second round reuses the dialog after its list has been released for scrolling.
    // Initialize must lock it again, or the nudge would compete with the player's drag from the
    // second opening on.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        contents->Initialize(config->Bank[0], "2.99");
        EXPECT_FALSE(scroll.horizontal);
        // Frames of 0.05 seconds bracket the nudge: it is still running after 0.05 and finished by
        // 0.15, when sideways scrolling has to be on and vertical scrolling still off.
        Frames(1, 0.05f);
        EXPECT_FALSE(scroll.horizontal) << "still before the nudge";
        Frames(2, 0.05f);
        EXPECT_TRUE(scroll.horizontal);
        EXPECT_FALSE(scroll.vertical);
    }
}

TEST_F(MarketDialogsTest, TheMarketRebuildsFromTheTopScrollsAndMarksItselfSeenOnce) {
    auto* market = ui->ShowDialog<MarketController>(DialogNameConstants::MARKET);
    market->Initialize(MarketControllerTab::ConvertGold);
    // Initializing the market marks the current goods as seen and saves that at once. The later
    // openings in this test find the mark already set and must not save again.
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(Profile().LeagueMarket.IsUpdatedChecked);
    // The scroll to the chosen section runs over several frames, and 45 are enough for it to
    // settle. Sections have equal heights, so a position is the number of sections above times
    // that height: 3 for converting gold, 2 for gold.
    Frames(45);
    const float convert = market->ContentPosition();
    EXPECT_FLOAT_EQ(convert, 3 * MarketController::kSectionHeight);

    market->Initialize(MarketControllerTab::Gold);
    EXPECT_EQ(saves, 1) << "the seen mark is saved once per refresh";
    EXPECT_FLOAT_EQ(market->ContentPosition(), 0) << "a second opening starts at the top";
    Frames(45);
    EXPECT_FLOAT_EQ(market->ContentPosition(), 2 * MarketController::kSectionHeight);

    // The list was left two sections down by the step before, so a position of 0 shows that it was
    // really reset and not just never moved.
    market->Initialize(MarketControllerTab::Crates);
    Frames(45);
    EXPECT_FLOAT_EQ(market->ContentPosition(), 0) << "a tab without section stays at the top";
}

TEST_F(MarketDialogsTest, ClosingOnTheHubOnlyClosesDialogs) {
    // When the map is already the current screen, closing everything must not push it a second
    // time, so the stack still holds exactly one entry.
    ui->ShowScreen(ScreenType::Map);
    auto* market = ui->ShowDialog<MarketController>(DialogNameConstants::MARKET);
    market->Initialize(MarketControllerTab::Crates);
    market->OnClickCloseAll();
    EXPECT_FALSE(market->IsOpened());
    EXPECT_EQ(Stack(), (std::vector<ScreenType>{ScreenType::Map}));

    ui->ShowScreen(ScreenType::Garage, {}, true);
    market = ui->ShowDialog<MarketController>(DialogNameConstants::MARKET);
    market->Initialize(MarketControllerTab::Crates);
    // The dialog may be destroyed during the frames below, which would leave the raw pointer
    // dangling. The handle can be asked whether its object still exists, so both outcomes,
    // destroyed or merely closed, pass the check.
    const auto handle = market->GetHandle<MarketController>();
    market->OnClickCloseAll();
    Frames(30);
    EXPECT_FALSE(handle && handle->IsOpened());
    ASSERT_NE(ui->GetCurrentScreen(), nullptr);
    EXPECT_EQ(ui->GetCurrentScreen()->Type, ScreenType::Map);
}

TEST_F(MarketDialogsTest, ThePacksSellThroughTheConfirmationAndFreeSilverWaits) {
    auto* market = ui->ShowDialog<MarketController>(DialogNameConstants::MARKET);
    market->Initialize(MarketControllerTab::ConvertGold);
    Frames(2);
    auto* convert = Open<ConvertGoldController>();
    ASSERT_NE(convert, nullptr);
    // Button indexes start at 0 and constants at 1: this one sells silver_for_gold1, whose
    // "1000,10" means 1000 silver for 10 gold. The pack controller only fills in an item; the sale
    // itself is left to the confirmation.
    convert->BuyHandler(0);
    auto* dialog = Open<MarketConfirmController>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Item().ResourceId, "silver");
    EXPECT_EQ(dialog->Item().ResourceAmount, 1000);
    EXPECT_EQ(dialog->Item().PriceAmount, 10);
    dialog->Close(false);
    // The closed confirmation needs this frame to go away. Otherwise the next search could find it
    // and hide the fact that the unreadable pack opened nothing.
    Frames(1);
    convert->BuyHandler(1);
    EXPECT_EQ(Open<MarketConfirmController>(), nullptr) << "a pack that does not read sells nothing";
    EXPECT_TRUE(Logged("silver_for_gold2"));

    const int silver = Held("silver");
    convert->OnShowRewardVideoBtnHandler();
    // The free silver answers to a video started from the main screen, unlike the free market
    // item, which waits for one started from the market.
    AdsCallbackEvent done(AdsCallbackEventType::Complete, AdsTypes::RewardedVideo, AdsPlacementTypes::AdsQuest,
                          SourceAdvertisingInitiationType::MainScreen);
    EventManager::DispatchEvent(done);
    Frames(1);
    auto* rewards = Open<RewardsController>();
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(Held("silver"), silver + 100);
    // The cooldown is checked only after the rewards dialog has closed and two frames have passed.
    // By then the timer must be running and the button disabled.
    rewards->Close(true);
    Frames(2);
    EXPECT_GT(ApplicationManager::freeSilversTimer, 0);
    EXPECT_FALSE(convert->freeSilverButton->interactable);
    // The timer is a static that the view reads every frame, so the test can set it directly
    // instead of waiting. 65 seconds is one minute and five seconds, with the seconds padded to
    // two digits.
    ApplicationManager::freeSilversTimer = 65;
    Frames(1);
    EXPECT_EQ(convert->AdsTimeout->text, "1:05");
    // Besides ending the cooldown, this leaves the static at zero, so later tests do not start
    // with the free silver blocked.
    ApplicationManager::freeSilversTimer = 0;
    Frames(1);
    EXPECT_TRUE(convert->freeSilverButton->interactable);
}

TEST_F(MarketDialogsTest, TheVideoTileGoesAfterTheThirdVideoOfTheDay) {
    // Two videos are the last count at which the tile is still offered. The reward taken below is
    // the third of the day, and it pays the 5 gold of the rewardForAd constant before the tile
    // goes.
    Profile().RewardedAdsTimesDay = 2;
    auto* market = ui->ShowDialog<MarketController>(DialogNameConstants::MARKET);
    market->Initialize(MarketControllerTab::Gold);
    Frames(2);
    auto* tile = Open<AdsRewardBankItemController>();
    ASSERT_NE(tile, nullptr) << "two videos leave it shown";
    const int gold = Held("gold");
    tile->GetResourcesForAdvertisement();
    EXPECT_EQ(Held("gold"), gold + 5);
    Frames(1);
    EXPECT_EQ(Open<AdsRewardBankItemController>(), nullptr);
}

TEST_F(MarketDialogsTest, ABankGrantCreditsEveryPrizeInOrderAndCounts) {
    Hold("silver", 0);
    ASSERT_TRUE(BankStoreManager::AddItem("bankitem_pack"));
    auto* rewards = Open<RewardsController>();
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->Items(), (std::vector<ResourceItem>{{"silver", 500}, {"key_for_crate", 2}}));
    // The second grant shows that prizes are added to the balance, 500 + 500 = 1000, and that the
    // purchase counter goes up by one for each grant and not for each prize.
    BankStoreManager::AddItem("bankitem_pack");
    EXPECT_EQ(Profile().PurchasesAmount, 2);
    EXPECT_EQ(Held("silver"), 1000);
    // An id without a bank row reports failure to the caller and must leave the counter as it was.
    EXPECT_FALSE(BankStoreManager::AddItem("bankitem_none"));
    EXPECT_EQ(Profile().PurchasesAmount, 2);
}

TEST_F(MarketDialogsTest, OnlyTheStoresAnswerToThePendingRequestGrantsOncePerTransaction) {
    // The answer is set before buying because the store gives it only some frames after the
    // request. Until then the request is pending, and a second Buy must not lead to a second
    // grant.
    store->answer = StorePurchaseResult::Purchased;
    bankStore->Buy("bankitem_pack");
    bankStore->Buy("bankitem_pack");  // ignored while one is pending
    Frames(2);
    EXPECT_EQ(Profile().PurchasesAmount, 1);
    // An answer nothing asked for, for another product, or a granted transaction again.
    StorePurchaseEvent stray(StorePurchaseResult::Purchased, "bankitem_pack", "stand-in-1");
    EventManager::DispatchEvent(stray);
    // A new request is opened so that the next two events are turned down for their own contents:
    // one names another product, the other repeats a transaction that has already been granted. No
    // frame runs in between, so the store's own answer cannot interfere.
    bankStore->Buy("bankitem_pack");
    StorePurchaseEvent other(StorePurchaseResult::Purchased, "bankitem_other", "x-2");
    EventManager::DispatchEvent(other);
    StorePurchaseEvent again(StorePurchaseResult::Purchased, "bankitem_pack", "stand-in-1");
    EventManager::DispatchEvent(again);
    EXPECT_EQ(Profile().PurchasesAmount, 1);
    bankStore->Buy("bankitem_off");
    // This also requires that the request made before the repeated transaction is over by now,
    // since Pending() would otherwise still be true.
    EXPECT_FALSE(bankStore->Pending()) << "an inactive row is not asked for";

    store->answer = StorePurchaseResult::Unavailable;
    // A store that cannot sell tells the player so in a message. The purchase counter staying at 1
    // shows that nothing was granted.
    bankStore->Buy("bankitem_pack");
    Frames(2);
    EXPECT_NE(Open<MessageDialogController>(), nullptr);
    EXPECT_EQ(Profile().PurchasesAmount, 1);
}

TEST_F(MarketDialogsTest, AGrantedPurchaseIsReportedToAnalyticsAfterTheMarketsAnnouncement) {
    // Both listeners write into the same list, so the order of the two events can be compared.
    // They capture local variables by reference and therefore have to be removed before the test
    // returns.
    std::vector<std::string> order;
    std::vector<LogAppPurchaseEvent> reported;
    EventManager::AddEventListener(MarketPurchaseEvent::ID, Events::EventHandler::Keyed(this, 1, [&](Events::Event&) {
        order.push_back("MarketPurchase");
    }));
    EventManager::AddEventListener(LogAppPurchaseEvent::ID, Events::EventHandler::Keyed(this, 2, [&](Events::Event& e) {
        order.push_back("LogPurchase");
        // The event is stored as a copy, because its contents are checked long after the dispatch
        // that delivered it has ended.
        reported.push_back(static_cast<LogAppPurchaseEvent&>(e));
    }));
    store->answer = StorePurchaseResult::Purchased;
    bankStore->Buy("bankitem_pack");
    Frames(2);
    // The listeners are still attached here, so a report for the unknown product would make both
    // lists below too long.
    EXPECT_FALSE(BankStoreManager::AddItem("bankitem_none")) << "nothing granted, nothing reported";
    EventManager::RemoveEventListener(MarketPurchaseEvent::ID, Events::EventHandler::Keyed(this, 1, {}));
    EventManager::RemoveEventListener(LogAppPurchaseEvent::ID, Events::EventHandler::Keyed(this, 2, {}));

    EXPECT_EQ(order, (std::vector<std::string>{"MarketPurchase", "LogPurchase"}));
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].EventType, LogAppEventType::Purchase);
    EXPECT_DOUBLE_EQ(reported[0].Product.Price, 2.99) << "the row's default price";
    EXPECT_FALSE(reported[0].Product.Currency.empty());
    // The table keeps its order, so the comparison covers the sequence of the keys as well as
    // their values.
    const LogAppPurchaseEvent::OrderedTable expected{
        {"transactionID", "stand-in-1"}, {"packagename", "bankitem_pack"}, {"id", "bankitem_pack"}};
    EXPECT_EQ(reported[0].Parameters, expected);
}

TEST_F(MarketDialogsTest, OffersPopUpOnceAfterAStartAndSellOnlyWhileLive) {
    testing_support::TrackedRecords tracked;
    DataModel::BankSpecialOfferData offer;
    offer.Id = 1;
    offer.IsExpirable = true;
    // An expiry equal to the current time separates two rules: the launcher still pops such an
    // offer up, while the market lists only offers that expire later.
    offer.Expires = GameDateTime::UtcNow();
    Profile().Bank.SpecialOffers.push_back(offer);
    SpecialOfferLauncher::Initialize();
    auto* popup = Open<StarterPackDialog>();
    ASSERT_NE(popup, nullptr) << "an expiry equal to now still pops up";
    EXPECT_TRUE(Profile().Bank.SpecialOffers[0].IsCheckedOnMap);
    popup->Close(false);
    Frames(1);
    // The first call used up the cold start and marked the offer as checked on the map. With both
    // conditions gone, the offer is not shown a second time.
    SpecialOfferLauncher::Initialize();
    EXPECT_EQ(Open<StarterPackDialog>(), nullptr) << "a later visit pops up only offers never shown";

    Hold("gold", 300);
    Hold("silver", 0);
    auto* market = ui->ShowDialog<MarketController>(DialogNameConstants::MARKET);
    market->Initialize(MarketControllerTab::Crates);
    EXPECT_EQ(Open<StarterPackController>(), nullptr) << "the market lists later expiries only";
    // The market is closed before the offer changes, so the packs found later belong to the pop-up
    // and not to the market.
    market->Close(false);
    Frames(1);

    // 3723 seconds are 1 hour, 2 minutes and 3 seconds, three different numbers, so that the timer
    // text shows any mix-up of its parts.
    Profile().Bank.SpecialOffers[0].Expires = GameDateTime::UtcNow() + TimeSpan::FromSeconds(3723);
    // Setting the flag plays a restart of the game: a live offer is then shown again although it
    // is already marked as checked on the map.
    SpecialOfferLauncher::isColdStart = true;
    SpecialOfferLauncher::Initialize();
    popup = Open<StarterPackDialog>();
    ASSERT_NE(popup, nullptr) << "after a restart a live offer pops up once more";
    auto* pack = popup->StarterPack.Get();
    EXPECT_EQ(pack->timer->text, LocalizationManager::Get("active_while_timer", {"01:02:03"}));
    // The offer costs 150 of the 300 gold and pays 20000 silver. The gold left would cover exactly
    // one more sale, so the refusal at the end cannot come from a lack of money.
    popup->Buy();
    EXPECT_TRUE(Profile().Bank.SpecialOffers[0].IsClaimed);
    EXPECT_EQ(Held("gold"), 150);
    EXPECT_EQ(Held("silver"), 20000);
    auto claimed = tracked.Last(LogAppEventType::Offer);
    EXPECT_EQ(claimed["Id"], 1);
    EXPECT_EQ(claimed["Price"], "gold:150");
    // A view left on screen sells a claimed offer no more.
    EXPECT_FALSE(pack->OnBuyFromGold());
    EXPECT_EQ(Held("gold"), 150);
}

}  // namespace

namespace {

// The line needs two things at once, the constant set to "true" and a player in the interstitial
// group. The second and third cases each take away one of them.
TEST_F(MarketDialogsTest, TheBankTitleHasItsAdsLineOnlyForPlayersWhoSeeAds) {
    struct Case {
        const char* enabled;
        DataModel::InterstitialAdsGroupTypes group;
        bool line;
    } cases[] = {{"true", DataModel::InterstitialAdsGroupTypes::Interstitial, true},
                 {"false", DataModel::InterstitialAdsGroupTypes::Interstitial, false},
                 {"true", DataModel::InterstitialAdsGroupTypes::Paid, false}};
    for (const auto& c : cases) {
        config->Constants_dic["interstitialAdsEnabled"] = c.enabled;
        Profile().InterstitialAds.Group = c.group;
        auto* market = ui->ShowDialog<MarketController>(DialogNameConstants::MARKET);
        market->Initialize(MarketControllerTab::Gold);
        Frames(1);
        auto* title = Open<BankItemTitleController>();
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->titleLabel->text.find(LocalizationManager::Get("bank_gold_category_ads_message")) != std::string::npos,
                  c.line)
            << c.enabled << " " << static_cast<int>(c.group);
        // The market is closed and a frame run, so that the next case finds a newly built title
        // and not the one of the case before.
        market->Close(false);
        Frames(1);
    }
}

TEST_F(MarketDialogsTest, AClosingPopUpFliesToItsTargetOrClosesAtOnce) {
    DataModel::BankSpecialOfferData offer;
    offer.Id = 1;
    offer.IsExpirable = true;
    offer.Expires = GameDateTime::UtcNow() + TimeSpan::FromHours(1);
    Profile().Bank.SpecialOffers.push_back(offer);
    auto* popup = ui->ShowDialog<StarterPackDialog>(DialogNameConstants::STARTER_PACK_DIALOG);
    // The animation needs a target to fly to. Without one there is nothing to wait for, so the
    // dialog must close within this very call and not stay open.
    popup->CloseWithAnimation();
    EXPECT_FALSE(popup->IsOpened()) << "no target: closed at once";

    // An object carrying the target component is enough for the dialog to find its goal, and from
    // then on closing takes time: right after the call it is still open.
    engine().CreateObject("Target").AddComponent<SpecialOfferDialogAnimationTarget>();
    popup = ui->ShowDialog<StarterPackDialog>(DialogNameConstants::STARTER_PACK_DIALOG);
    const auto handle = popup->GetHandle<StarterPackDialog>();
    popup->CloseWithAnimation();
    EXPECT_TRUE(popup->IsOpened());
    // The loop allows up to 60 frames but stops as soon as the dialog is closed or destroyed. The
    // handle is tested before it is used because the object may disappear during any of these
    // frames.
    for (int frame = 0; frame < 60 && handle && handle->IsOpened(); ++frame) Frames(1);
    EXPECT_FALSE(handle && handle->IsOpened()) << "shrunk to nothing, it closes";
}

}  // namespace

namespace {

TEST_F(MarketDialogsTest, TheSmallViewsAroundTheMarket) {
    // The gold-price dialog reads the player's gold; without its view model it says so.
    Hold("gold", 42);
    engine::GameObject& buy = engine().CreateObject("Buy");
    auto context = std::make_shared<BuyDialogContext>();
    // The view model is attached before the controller is initialized, which looks for it on its
    // own object. The bare object further down has none, and there Initialize returns false.
    buy.AddComponent<engine::ui::DataContext>(context);
    EXPECT_TRUE(buy.AddComponent<BuyDialogController>().Initialize(15));
    EXPECT_EQ(context->Price.Get(), 15);
    EXPECT_EQ(context->Gold.Get(), 42);
    EXPECT_FALSE(engine().CreateObject("Bare").AddComponent<BuyDialogController>().Initialize(15));

    // The suggestion sends its tab to the navigation bar and closes with false.
    std::vector<MarketControllerTab> asked;
    EventManager::AddEventListener(NavigationPanelMarketEvent::ID, Events::EventHandler::Keyed(this, 2, [&asked](Events::Event& e) {
                                       asked.push_back(static_cast<NavigationPanelMarketEvent&>(e).Tab);
                                   }));
    auto& alert = engine().CreateObject("Suggest").AddComponent<SuggestMarketAlertController>();
    // The tab is set on the alert before the button is pressed, since the handler sends whatever
    // the field holds at that moment.
    alert.MarketType = MarketControllerTab::ConvertGold;
    alert.OnNextBtnHandler();
    EventManager::RemoveEventListener(NavigationPanelMarketEvent::ID, Events::EventHandler::Keyed(this, 2, {}));
    EXPECT_EQ(asked, (std::vector<MarketControllerTab>{MarketControllerTab::ConvertGold}));
    EXPECT_EQ(std::any_cast<bool>(alert.Result()), false);

    // The contents list a bank row's goods in order, or the one video reward.
    auto* contents = ui->ShowDialog<BankItemInfoMarketController>(BankItemInfoMarketController::kName);
    ASSERT_NE(contents, nullptr);
    contents->Initialize(config->Bank[0], "2.99");
    EXPECT_EQ(contents->buttonLabel->text, "2.99");
    // One child for each entry of the row's otherPrizes. The check is fatal because the next line
    // reads the first child.
    ASSERT_EQ(contents->itemParent->children().size(), 2u);
    EXPECT_EQ(contents->itemParent->children()[0]->GetComponent<ResourceContainer>()->Item(), (ResourceItem{"silver", 500}));
    // The same dialog is filled a second time, now with a single reward. A count of 1 instead of 3
    // shows that the earlier goods are removed first.
    contents->Initialize(ResourceItem{"gold", 5});
    EXPECT_EQ(contents->title->text, LocalizationManager::Get("for_ads"));
    ASSERT_EQ(contents->itemParent->children().size(), 1u);
}

}  // namespace

namespace {

TEST_F(MarketDialogsTest, TheNewCarIsSavedAsSoldWhenBoughtAndTheTutorialTakesAFreeItem) {
    ResourceConfig blueprint;
    blueprint.id = "blueprint_x";
    blueprint.type = "blueprint";
    blueprint.rarity = "legendary";
    config->Resources.push_back(blueprint);
    // The blueprint row has no price of its own. The price is taken from this card row, chosen by
    // the blueprint's rarity: 25 gold less 40% is 15.
    ResourceConfig card;
    card.id = "card_blueprint_legend";
    card.type = "card";
    card.price = "gold:25";
    config->Resources.push_back(card);
    Configurations::Optimize(*config);
    // The new car is chosen by the id in the profile, so this has to be set before the market
    // builds its cards section.
    Profile().LeagueMarket.NewCarBlueprintId = "blueprint_x";
    Hold("gold", 100);
    // The value of the flag is recorded at each save. Counting saves would not be enough, because
    // a save made just before the flag was set would lose it and let the car be bought again after
    // a restart.
    std::vector<bool> soldAtSave;
    EventManager::AddEventListener("SAVE_GAME", Events::EventHandler::Keyed(this, 3, [this, &soldAtSave](Events::Event&) {
                                       soldAtSave.push_back(Profile().LeagueMarket.NewCarBlueprintSold);
                                   }));
    auto* market = ui->ShowDialog<MarketController>(DialogNameConstants::MARKET);
    market->Initialize(MarketControllerTab::Cards);
    Frames(2);
    auto* car = Open<MarketNewCar>();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->priceLabel->text.substr(0, 3), "15 ") << "a legendary car is priced as a legend card, 40% off";
    EXPECT_EQ(car->oldPriceLabel->text, "25");
    car->OnBuyHandler();
    Frames(1);
    auto* dialog = Open<MarketConfirmController>();
    ASSERT_NE(dialog, nullptr);
    dialog->BuyHandler();
    Frames(2);
    EventManager::RemoveEventListener("SAVE_GAME", Events::EventHandler::Keyed(this, 3, {}));
    // The player pays the reduced price of 15, not the 25 shown as the old one.
    EXPECT_EQ(Held("gold"), 85);
    EXPECT_TRUE(Profile().LeagueMarket.NewCarBlueprintSold);
    ASSERT_FALSE(soldAtSave.empty());
    EXPECT_TRUE(soldAtSave.back()) << "the sold flag is saved when it is set";

    // At the tutorial's market stage its event buys a free item; at any other stage it does not.
    const auto free = Item("no_such_resource", 40, 1);
    std::vector<AdsPlacementTypes> asked;
    EventManager::AddEventListener(AdsEvent::ID, Events::EventHandler::Keyed(this, 4, [&asked](Events::Event& e) {
                                       asked.push_back(static_cast<AdsEvent&>(e).Placement);
                                   }));
    // The confirmation has to be open before the event is sent, as it is the dialog that reacts to
    // it. A fresh profile is not at the market stage, so the first event must ask for no video.
    auto* confirm = Confirm(free);
    EventManager::DispatchEvent("TUTORIAL_OPEN_CRATE");
    EXPECT_TRUE(asked.empty());
    Profile().TutorialProgress = TutorialStage::MARKET_FREE_CRATE;
    EventManager::DispatchEvent("TUTORIAL_OPEN_CRATE");
    EventManager::RemoveEventListener(AdsEvent::ID, Events::EventHandler::Keyed(this, 4, {}));
    EXPECT_EQ(asked, (std::vector<AdsPlacementTypes>{AdsPlacementTypes::MarketFree}));
    confirm->Close(false);
}

}  // namespace
