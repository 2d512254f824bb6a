/** @file map_crates_test.cpp The slot view's tick, the static crates' prices and cups, the info dialogs' figures and the chance percentages. */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/resources_manager.h"
#include "crates_fixture.h"
#include "economy/crate_chance_info_dialog_controller.h"
#include "economy/crate_opening_slot_controller.h"
#include "economy/crate_static_item.h"
#include "economy/league_crate_contents.h"
#include "economy/league_crate_info_dialog_controller.h"
#include "economy/league_crate_static_info_dialog_controller.h"
#include "engine/engine.h"
#include "profile/game_date_time.h"

namespace {

using crates_test::BusRecorder;

// Checks the map's crates, both the timed slots and the static ones paid for with cups, and the
// dialogs that explain them. Tests change the config tables and the profile first, apply the
// tables with Use, and then make a view from its template and initialize it with a record. Time is
// set by moving a slot's StartTime into the past or the future, against a silver crate that takes
// an hour. A bus recorder notes which events a step sends.
class MapCrates : public crates_test::CratesTest {
protected:
    // Makes a view for one slot record; a null record gives an empty slot.
    CrateOpeningSlotController& Slot(DataModel::CrateSlotData* record) {
        auto* view = ResourcesManager::InstantiateTemplate<CrateOpeningSlotController>(nullptr, CrateOpeningSlotController::kTemplatePath);
        view->Initialize(record);
        return *view;
    }
    // Makes a static silver crate with the given cups and target. The target goes into the table
    // and is applied before the item is initialized, and the profile's static slots are replaced
    // by this one record.
    CrateStaticItem& StaticItem(int cups, int leaguePrice) {
        tables["LeagueCrates"][0]["leaguePrice"] = leaguePrice;
        Use();
        DataModel::CrateStaticSlotData record;
        record.crateType = "silver";
        record.cups = cups;
        profile().CrateStaticSlots = {record};
        auto* item = ResourcesManager::InstantiateTemplate<CrateStaticItem>(nullptr, CrateStaticItem::kTemplatePath);
        item->Initialize(profile().CrateStaticSlots.front());
        return *item;
    }
    // A missing text reads as "?", so a comparison fails with a visible value instead of following
    // an empty handle.
    static std::string TextOf(const engine::Handle<engine::ui::Text>& text) { return text ? text->text : "?"; }
    // A missing object counts as not shown.
    static bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeSelf(); }
};

TEST_F(MapCrates, AnUnlockingSlotCountsDownThenUnlocksSavesAndAnnouncesIt) {
    auto& record = AddSlot("crate_silver_1", 0);
    record.IsProcess = true;
    // One second short of the hour, so the fill stands at 3599 / 3600 and the unlock is near.
    record.StartTime = GameDateTime::UtcNow() - TimeSpan::FromSeconds(3599);
    auto& slot = Slot(&record);
    EXPECT_TRUE(slot.GetContext()->IsProcess.Get());
    EXPECT_EQ(slot.timer.Ticks / TimeSpan::TicksPerSecond, 1);
    EXPECT_GT(slot.Fill(), 0.99f);
    // Set up after the slot's initialization, so it hears only what the ticking sends. The list
    // also fixes the order: the save comes before the announcement.
    BusRecorder bus({"SAVE_GAME", "LEAGUE_CRATE_CHANGE_STATUS"});
    // At most 200 frames, ten seconds, so a slot that never opens fails the test instead of
    // hanging it.
    for (int i = 0; i < 200 && !profile().CrateSlots.front().IsOpen(); ++i) Frames(1, 0.05f);
    EXPECT_TRUE(profile().CrateSlots.front().IsOpen());
    EXPECT_TRUE(slot.GetContext()->IsOpen.Get());
    EXPECT_EQ(bus.heard(), (std::vector<std::string>{"SAVE_GAME", "LEAGUE_CRATE_CHANGE_STATUS"}));
}

TEST_F(MapCrates, ASlotStartedInTheFutureCountsAsJustStartedAndIsSaved) {
    // A day and seventy years. The second is 2,207,520,000 seconds, more than a 32-bit int holds,
    // so the first factor is 64 bits wide and carries the whole product with it.
    for (const std::int64_t aheadSeconds : {std::int64_t{86400}, std::int64_t{60} * 60 * 24 * 365 * 70}) {
        profile().CrateSlots.clear();
        auto& record = AddSlot("crate_silver_1", 0);
        record.IsProcess = true;
        // The moved start must fall between this moment and the time of the check, as the exact
        // tick cannot be known.
        const DateTime before = GameDateTime::UtcNow();
        record.StartTime = before + TimeSpan::FromSeconds(aheadSeconds);
        BusRecorder bus({"SAVE_GAME"});
        auto& slot = Slot(&record);
        EXPECT_EQ(slot.GetContext()->OpeningCostSafe.Get(), 60) << "the whole hour at a gold a minute, " << aheadSeconds << " s ahead";
        EXPECT_EQ(slot.timer.Ticks / TimeSpan::TicksPerSecond, 3600);
        EXPECT_GE(record.StartTime.Ticks, before.Ticks);
        EXPECT_LE(record.StartTime.Ticks, GameDateTime::UtcNow().Ticks) << "the start was not moved to now";
        EXPECT_FALSE(bus.heard().empty()) << "the moved start was not saved";
        // The next pass clears the records this view was given, so the view is switched off first.
        slot.gameObject().SetActive(false);
    }
}

TEST_F(MapCrates, ASlotPriceIsNeverACreditAndAnEmptySlotShowsOnlyEmpty) {
    auto& record = AddSlot("crate_silver_1", 0);
    record.IsProcess = true;
    // An hour past its end: at a gold a minute the remaining time would come to -60, and the cost
    // must stop at 0.
    record.StartTime = GameDateTime::UtcNow() - TimeSpan::FromSeconds(7200);
    auto& slot = Slot(&record);
    EXPECT_EQ(slot.GetContext()->OpeningCostSafe.Get(), 0);
    auto& empty = Slot(nullptr);
    const auto* c = empty.GetContext();
    EXPECT_TRUE(c->IsVoid.Get());
    EXPECT_FALSE(c->IsClose.Get() || c->IsProcess.Get() || c->IsOpen.Get());
}

TEST_F(MapCrates, WithAnotherSlotUnlockingNoSlotCanStartUntilItHasUnlocked) {
    auto& other = AddSlot("crate_silver_1", 0);
    other.IsProcess = true;
    other.StartTime = GameDateTime::UtcNow() - TimeSpan::FromSeconds(3599);
    AddSlot("crate_gold_1", 1);
    auto& closed = Slot(&profile().CrateSlots[1]);
    auto& unlocking = Slot(&profile().CrateSlots[0]);
    // Refused because of the other slot's unlock, not because of anything in its own record.
    EXPECT_FALSE(closed.GetContext()->IsCanStartOpeningProcess.Get());
    for (int i = 0; i < 200 && !profile().CrateSlots.front().IsOpen(); ++i) Frames(1, 0.05f);
    // Nothing is initialized again: the views pick up the unlock while the frames run.
    EXPECT_TRUE(closed.GetContext()->IsCanStartOpeningProcess.Get());
    EXPECT_TRUE(unlocking.GetContext()->IsCanStartOpeningProcess.Get());
}

TEST_F(MapCrates, BadSlotIndexesMoveToTheFirstFreeOneAndAreSaved) {
    AddSlot("crate_silver_1", 1);
    AddSlot("crate_gold_1", 1);
    AddSlot("crate_gold_2", 9);
    BusRecorder bus({"SAVE_GAME"});
    EXPECT_TRUE(CrateOpeningSlotController::RepairSlotIndexes());
    std::vector<int> indexes;
    for (const auto& slot : profile().CrateSlots) indexes.push_back(slot.slotIndex);
    // The first slot keeps 1. The second repeats it and moves to 0, the first free index; 9 is out
    // of range and moves to 2.
    EXPECT_EQ(indexes, (std::vector<int>{1, 0, 2}));
    // Two slots were moved, but they are saved together.
    EXPECT_EQ(bus.count("SAVE_GAME"), 1);
    EXPECT_FALSE(CrateOpeningSlotController::RepairSlotIndexes());
}

TEST_F(MapCrates, StaticCratesShowTheirCupsPanelsAndPrices) {
    // The price is a gold for every ten missing cups, rounded up: 17 missing cost 2 and 5 cost 1.
    // The marker counts the whole targets reached, so 45 cups of 20 show 2. A target of 0 is read
    // as 999, hence the price of 100, and negative cups count as 0.
    const struct {
        int cups, target;
        std::string progress;
        bool claim;
        std::string marker, price;
        float bar;
    } cases[] = {
        // A crate ready to claim reads full beside Claim, however many cups lie beyond it.
        {10, 10, "10/10", true, "1", "", 1},
        {45, 20, "20/20", true, "2", "", 1},
        {3, 20, "3/20", false, "", "2", 0.15f},
        {15, 20, "15/20", false, "", "1", 0.75f},
        {0, 0, "0/999", false, "", "100", 0},
        {-4, 20, "0/20", false, "", "2", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        auto& item = StaticItem(c.cups, c.target);
        EXPECT_EQ(TextOf(item.progressTitle), c.progress);
        EXPECT_FLOAT_EQ(item.progressBar->fillAmount(), c.bar);
        EXPECT_EQ(Shown(item.claimPanel), c.claim);
        if (c.claim) { EXPECT_EQ(TextOf(item.markerText), c.marker); }
        if (!c.claim) { EXPECT_EQ(TextOf(item.priceText), c.price); }
        item.OnClickInfo();
        auto* info = engine().FindObjectOfType<LeagueCrateStaticInfoDialogController>();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(TextOf(info->progressTitle), c.progress) << "the info dialog counts the cups as the crate does";
        // The dialog and the item both go before the next pass, whose search for the info dialog
        // would otherwise find this one.
        info->Close(false);
        engine().Destroy(item.gameObject());
        Frames(1);
    }
}

TEST_F(MapCrates, ClaimingLeavesTheCupsBeyondTheTarget) {
    auto& item = StaticItem(45, 20);
    item.OpenThisCrate();
    // 45 cups would cover two claims, but one opening takes the target of 20 once.
    EXPECT_EQ(profile().CrateStaticSlots.front().cups, 25);
}

TEST_F(MapCrates, PricesAndDiscountsRoundUpToWholeGold) {
    // Ten cups to the gold and 25 percent off, both rounded up: 18 missing cups cost 2, and 10
    // gold becomes 7.5 and then 8. Cups beyond the target still leave a price of 1. The last case
    // comes out even, 8 to 6, and must not be rounded further.
    const struct {
        int target, cups, full, discounted;
    } cases[] = {{20, 3, 2, 2}, {30, 12, 2, 2}, {100, 0, 10, 8}, {30, 35, 1, 1}, {80, 0, 8, 6}};
    for (const auto& c : cases) {
        const int full = LeagueCrateStaticInfoDialogController::FullPrice(c.target, c.cups, 10);
        EXPECT_EQ(full, c.full) << c.target << " " << c.cups;
        EXPECT_EQ(LeagueCrateStaticInfoDialogController::DiscountPrice(full, 25), c.discounted) << c.target << " " << c.cups;
    }
}

TEST_F(MapCrates, TheCardBoosterRoundsTheCardsUp) {
    // The table row gives the factor and the duration, the profile entry the start; the shared id
    // ties them together. Started now, the booster is still running when the cards are counted.
    tables["Boosters"].push_back({{"id", "booster_crate_cards"}, {"duration", 7200}, {"value", 1.5}});
    Use();
    DataModel::BoosterData booster;
    booster.Id = "booster_crate_cards";
    booster.Started = booster.LastUpdate = GameDateTime::UtcNow();
    profile().Boosters.push_back(booster);
    LeagueCratesConfig crate;
    // 11 * 1.5 = 16.5 shows the rounding up; 10 gives exactly 15 and stays there.
    for (const auto& [cards, shown] : std::vector<std::pair<int, int>>{{10, 15}, {11, 17}}) {
        crate.cardsTotalAmount = cards;
        EXPECT_EQ(LeagueCrateContents::Cards(crate), shown);
    }
}

TEST_F(MapCrates, AnotherSlotsUnlockShowsInTheInfoDialogWithTheGuarantees) {
    auto& other = AddSlot("crate_silver_1", 0);
    other.IsProcess = true;
    // Ten minutes into an hour, so the silver crate is still unlocking when the gold one's dialog
    // opens.
    other.StartTime = GameDateTime::UtcNow() - TimeSpan::FromSeconds(600);
    AddSlot("crate_gold_1", 1);
    auto& slot = Slot(&profile().CrateSlots[1]);
    auto* dialog = ui->ShowDialog<LeagueCrateInfoDialogController>("LeagueCrateInfo");
    ASSERT_NE(dialog, nullptr);
    dialog->Initialize(slot);
    EXPECT_TRUE(Shown(dialog->btnCanNotStartProccess));
    EXPECT_TRUE(Shown(dialog->contents.guarantyPanel)) << "the gold crate's rare guarantee; its common one makes no row";
}

TEST_F(MapCrates, ChancesArePercentagesOfAllPoolWeights) {
    // The weights add up to 211, not 100, so each share is divided by that sum: 150 / 211 is
    // 71.09% and 1 / 211 is 0.47%.
    for (auto [id, rarity, chance] : std::vector<std::tuple<const char*, const char*, int>>{
             {"bp_c", "common", 150}, {"bp_r", "rare", 50}, {"bp_e", "epic", 10}, {"bp_l", "legend", 1}})
        tables["Resources"].push_back({{"id", id}, {"type", "blueprint"}, {"rarity", rarity}, {"chance", chance}});
    Use();
    LeagueCratesConfig crate;
    // No league row has this index, so the title must fall back to league 1.
    crate.leagueIndex = 7;
    crate.blueprintsPool = {"bp_c", "bp_r", "bp_e", "bp_l"};
    auto* dialog = ui->ShowDialog<CrateChanceInfoDialogController>("CrateChanceInfoDialog");
    ASSERT_NE(dialog, nullptr);
    dialog->Initialize(crate);
    const std::vector<std::string> expected{"71.09%", "23.70%", "4.74%", "0.47%"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(TextOf(dialog->carsPercentTexts[i]), expected[i]);
        // The crate was given a blueprint pool only, so the rows for parts stay hidden.
        EXPECT_FALSE(Shown(dialog->partsItems[i]));
    }
    EXPECT_NE(TextOf(dialog->titleText).find("league_1"), std::string::npos) << "league 1 for a league without a row";
}

}  // namespace
