/** @file lucky_chips_event_test.cpp The day's lucky-chips boxes: prices, opening, the hub panel and the chips alert's exchange. */
#include <gtest/gtest.h>

#include "campaign/events/chips_event_panel_controller.h"
#include "campaign/events/event_lucky_chips_info_dialog_controller.h"
#include "campaign/hub_goals_fixture.h"
#include "economy/gold_alert_controller.h"
#include "economy/rewards_controller.h"
#include "engine/ui/ui_templates.h"
#include "services/log_app_basic_event.h"
#include "ui/dialog_name_constants.h"
#include "ui/lucky_chips_alert_controller.h"

namespace {

using namespace hub_goals_test;

// Opens the day's boxes and follows the chips, the prizes and the windows around them. The profile
// keeps the indices of the opened boxes; how many there are sets both the next price, one chip
// more each time, and the next prize, whichever box is clicked. The dialog and the hub panel draw
// from that same record. When chips are short the dialog opens an alert for the difference, which
// sells chips for gold and in turn asks for gold when that is short.
class LuckyChipsTest : public HubGoalsTest {
protected:
    EventLuckyChipsInfoDialogController* Dialog() {
        return ui->ShowDialog<EventLuckyChipsInfoDialogController>(DialogNameConstants::EVENT_LUCKY_CHIPS_INFO);
    }
    // Each call builds a new panel under the UI, so it shows the profile as it stands at that
    // moment.
    ChipsEventPanelController& Panel() {
        engine::GameObject* panel = engine::ui::InstantiateTemplate(ChipsEventPanelController::kTemplatePath, &ui->gameObject());
        return *panel->GetComponent<ChipsEventPanelController>();
    }
    // Closes rewards dialogs until something else is on top, so that none is left over the boxes
    // before the next click.
    void CloseRewards() {
        while (auto* rewards = Top<RewardsController>()) rewards->Close(true);
    }
};

TEST_F(LuckyChipsTest, BoxesCostOneChipMoreEachAndTwelveCostSeventyEight) {
    // 1 + 2 + ... + 12 = 78, so the last box takes the last chip.
    Give("lucky_chip", 78);
    const int silver = Amount("silver");
    auto* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->context->Items.size(), 12u);
    int spent = 0;
    for (int box = 0; box < 12; ++box) {
        // The same dialog stays open throughout, so its price has to move on by itself after each
        // box.
        EXPECT_EQ(dialog->currPrice, box + 1);
        const int before = Amount("lucky_chip");
        dialog->OnClickItem(box);
        spent += before - Amount("lucky_chip");
        CloseRewards();
    }
    EXPECT_EQ(spent, 78);
    EXPECT_EQ(Amount("silver") - silver, 78) << "box k pays prizes[k] = silver k + 1";
    for (const auto& item : dialog->context->Items) EXPECT_TRUE(item->IsClaimed.Get()) << item->number;
    EXPECT_EQ(Profile().EventLuckyChipsProgress.size(), 12u);
}

TEST_F(LuckyChipsTest, PriceTextColourAndChipsFollowTheNextBox) {
    // The price is the number opened plus one. With enough chips it is shown alone; otherwise the
    // chips held stand before it, as in "1/3" for one chip after two boxes.
    const struct {
        int chips, opened;
        const char* price;
        bool haveChips;
    } cases[] = {{1, 0, "1", true}, {0, 0, "0/1", false}, {1, 2, "1/3", false}, {5, 2, "3", true}};
    for (const auto& k : cases) {
        // Emptied for each case, so that the chips given are all there are.
        Profile().Resources.clear();
        Give("lucky_chip", k.chips);
        Profile().EventLuckyChipsProgress.clear();
        // Marks boxes from the far end, 11 and then 10, to show that the price depends on how many
        // are open and not on which.
        for (int i = 0; i < k.opened; ++i) Profile().EventLuckyChipsProgress.push_back(11 - i);
        auto* dialog = Dialog();
        ASSERT_NE(dialog, nullptr);
        for (const auto& item : dialog->context->Items) {
            EXPECT_EQ(item->Price.Get(), k.price) << k.chips << " chips, " << k.opened << " opened";
            EXPECT_EQ(item->HaveChips.Get(), k.haveChips);
            EXPECT_EQ(item->PriceColor.Get(), k.haveChips ? dialog->colorCanClaim : dialog->colorNotCanClaim);
        }
        EXPECT_EQ(dialog->context->Chips.Get(), std::to_string(k.chips));
        dialog->Close(false);
    }
}

TEST_F(LuckyChipsTest, AnyBoxPaysTheNextPrizeOnceAndAnnouncesTheCount) {
    Give("lucky_chip", 10);
    std::vector<int> counters;
    struct Sink {
        std::vector<int>* counters;
        void On(Events::Event& e) {
            auto& log = static_cast<LogAppBasicEvent&>(e);
            // Other log events share this id, so only the lottery claims are counted.
            if (log.EventType == LogAppEventType::LotteryClaim) counters->push_back(log.ArgumentParameters.at("CrateCounter").get<int>());
        }
    };
    auto sink = std::make_shared<Sink>(Sink{&counters});
    EventManager::AddEventListener(LogAppBasicEvent::ID, Events::EventHandler::Bind(sink, &Sink::On));
    auto* dialog = Dialog();
    const int silver = Amount("silver");
    // Made after the chips were given, so the first change it hears belongs to the box.
    ResourceRecorder changes;
    dialog->OnClickItem(2);
    EXPECT_EQ(Amount("silver") - silver, 1) << "the third box first pays prizes[0]";
    // The box's own index is stored, even though the prize followed the count.
    EXPECT_EQ(Profile().EventLuckyChipsProgress, std::vector<int>{2});
    EXPECT_TRUE(dialog->context->Items[2]->IsClaimed.Get());
    EXPECT_FALSE(dialog->context->Items[0]->IsClaimed.Get());
    ASSERT_FALSE(changes.heard().empty());
    EXPECT_EQ(changes.heard().front().id, "lucky_chip");
    EXPECT_EQ(changes.heard().front().delta, -1);
    EXPECT_EQ(changes.heard().front().source, "luckyChips");
    EXPECT_EQ(changes.heard().front().arg, "crate");
    EXPECT_NE(Top<RewardsController>(), nullptr) << "a plain prize is shown in Rewards";

    dialog->OnClickItem(2);
    EXPECT_EQ(Amount("lucky_chip"), 9) << "an opened box does nothing";
    dialog->OnClickItem(0);
    // The second box costs 2: 9 - 2 = 7.
    EXPECT_EQ(Amount("lucky_chip"), 7);
    EXPECT_EQ(Amount("silver") - silver, 1 + 2);
    // The counter is the number of boxes opened so far, 1 and then 2, not the indices 2 and 0.
    EXPECT_EQ(counters, (std::vector<int>{1, 2}));
    EventManager::RemoveEventListener(LogAppBasicEvent::ID, Events::EventHandler::Bind(sink, &Sink::On));
}

TEST_F(LuckyChipsTest, ShortOfChipsAsksForTheDifferenceAndSpendsNothing) {
    Give("lucky_chip", 1);
    // Two boxes are open, so the next costs 3; with one chip in hand the alert must ask for 2.
    Profile().EventLuckyChipsProgress = {4, 7};
    auto* dialog = Dialog();
    dialog->OnClickItem(0);
    auto* alert = Top<LuckyChipsAlertController>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->amount, 2) << "the third box costs 3";
    EXPECT_EQ(Amount("lucky_chip"), 1);
    EXPECT_EQ(Profile().EventLuckyChipsProgress.size(), 2u);
    alert->Close(false);
    dialog->ChipsPressHandler();
    ASSERT_NE(Top<LuckyChipsAlertController>(), nullptr);
    EXPECT_EQ(Top<LuckyChipsAlertController>()->amount, 1) << "the chips counter always asks for one";
}

TEST_F(LuckyChipsTest, TheDayEndsWithItsBoxesOrItsPrizes) {
    // Two prizes for twelve boxes, no money list: the third box does not open.
    nlohmann::json doc = Document();
    // A single row with two prizes, so the prizes run out long before the boxes.
    doc["LuckyCars"] = nlohmann::json::array({LuckyRow(2)});
    Reload(doc);
    Give("lucky_chip", 20);
    const int silver = Amount("silver");
    auto* dialog = Dialog();
    for (int box : {0, 1, 2}) dialog->OnClickItem(box);
    // The first two boxes cost 1 + 2, and the third click takes nothing.
    EXPECT_EQ(Amount("lucky_chip"), 20 - 3);
    EXPECT_EQ(Amount("silver") - silver, 3) << "no extra money without a money list";
    EXPECT_TRUE(Panel().context->IsEventFinish.Get());

    doc["LuckyCars"] = nlohmann::json::array();
    Reload(doc);
    // With no box open and 17 chips left, only the absent row can keep the box shut.
    Profile().EventLuckyChipsProgress.clear();
    auto* empty = Dialog();
    empty->OnClickItem(0);
    EXPECT_EQ(Amount("lucky_chip"), 17) << "no row: no box opens";
    EXPECT_TRUE(Panel().context->IsEventFinish.Get());
}

TEST_F(LuckyChipsTest, PanelShowsChipsAgainstThePriceAndItsMarker) {
    // The title sets chips against the next price, and the progress is their ratio, held at 1: 2/4
    // gives 0.5, 40/13 gives 1. The marker needs enough chips and an unfinished event, so with all
    // twelve boxes open it stays off in spite of the 40 chips.
    const struct {
        int chips;
        std::vector<int> opened;
        const char* title;
        float progress;
        bool marker, finished;
    } cases[] = {{0, {}, "0/1", 0, false, false},
                 {1, {}, "1/1", 1, true, false},
                 {2, {0, 1, 2}, "2/4", 0.5f, false, false},
                 {40, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, "40/13", 1, false, true},
                 // Entries that name no box are not counted.
                 {1, {-1, 12, 40}, "1/1", 1, true, false}};
    for (const auto& k : cases) {
        Profile().Resources.clear();
        Give("lucky_chip", k.chips);
        Profile().EventLuckyChipsProgress = k.opened;
        auto& panel = Panel();
        EXPECT_EQ(panel.context->ProgressChipsTitle.Get(), k.title);
        EXPECT_FLOAT_EQ(panel.context->ProgressChips.Get(), k.progress) << k.title;
        EXPECT_EQ(panel.context->IsShowMarker.Get(), k.marker) << k.title;
        EXPECT_EQ(panel.context->IsEventFinish.Get(), k.finished) << k.title;
        EXPECT_FALSE(panel.context->CarName.Get().empty());
    }
}

TEST_F(LuckyChipsTest, PanelRedrawsWhenChipsChange) {
    auto& panel = Panel();
    EXPECT_EQ(panel.context->ProgressChipsTitle.Get(), "0/1");
    // Given after the panel was drawn; the same panel must pick up the change by itself. The title
    // is not capped at the price, so it reads "3/1".
    Give("lucky_chip", 3);
    EXPECT_EQ(panel.context->ProgressChipsTitle.Get(), "3/1");
}

// Opens the alert directly with the number of chips wanted, the figure the boxes dialog passes
// when chips run short.
class ChipsAlertTest : public LuckyChipsTest {
protected:
    LuckyChipsAlertController* Alert(int need) {
        auto* alert = ui->ShowDialog<LuckyChipsAlertController>(DialogNameConstants::ALERT_LUCKY_CHIPS);
        if (alert) alert->Initialize(need);
        return alert;
    }
};

TEST_F(ChipsAlertTest, ExchangeSellsTheChipsForGoldShowsThemAndSaves) {
    // 35 gold covers 3 chips at 10 each and leaves 5.
    UserProfileExtensions::SetResource(Profile(), "gold", 35);
    auto* alert = Alert(3);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->fullPrice, 30);
    EXPECT_EQ(alert->exchangePrice, 10);
    // The recorders start after the gold is set, so they hear the exchange alone.
    ResourceRecorder changes;
    career_test::BusRecorder bus({"SAVE_GAME"});
    alert->OnClickExchange();
    EXPECT_EQ(Amount("gold"), 5);
    EXPECT_EQ(Amount("lucky_chip"), 3);
    // Two changes in a fixed order: the gold goes out first, naming the chips as what it was spent
    // on, then the chips come in.
    ASSERT_EQ(changes.heard().size(), 2u);
    EXPECT_EQ(changes.heard()[0].id, "gold");
    EXPECT_EQ(changes.heard()[0].delta, -30);
    EXPECT_EQ(changes.heard()[0].source, "luckyChips");
    EXPECT_EQ(changes.heard()[0].arg, "lucky_chip");
    EXPECT_EQ(changes.heard()[1].id, "lucky_chip");
    EXPECT_EQ(changes.heard()[1].delta, 3);
    EXPECT_EQ(changes.heard()[1].arg, "na");
    auto* rewards = Top<RewardsController>();
    ASSERT_NE(rewards, nullptr);
    ASSERT_EQ(rewards->Items().size(), 1u);
    EXPECT_EQ(rewards->Items()[0], (DataModel::Constants::ResourceItem{"lucky_chip", 3}));
    EXPECT_FALSE(bus.heard().empty());
    EXPECT_FALSE(alert->IsOpened());
}

TEST_F(ChipsAlertTest, ShortOfGoldAsksForTheDifferenceAndStaysOpen) {
    UserProfileExtensions::SetResource(Profile(), "gold", 12);
    auto* alert = Alert(2);
    alert->OnClickExchange();
    auto* gold = Top<GoldAlertController>();
    ASSERT_NE(gold, nullptr);
    // Two chips cost 20 and 12 gold is there, so 8 is asked for; nothing is spent and the alert
    // stays for another try.
    EXPECT_EQ(gold->need, 8);
    EXPECT_EQ(Amount("gold"), 12);
    EXPECT_EQ(Amount("lucky_chip"), 0);
    EXPECT_TRUE(alert->IsOpened());
}

TEST_F(ChipsAlertTest, AnEmptyPriceSellsAtTenGoldAChip) {
    nlohmann::json doc = Document();
    doc["Resources"][3]["price"] = "";
    Reload(doc);
    // 4 * 10 = 40, the same rate as in the exchange test.
    EXPECT_EQ(Alert(4)->fullPrice, 40);
}

}  // namespace
