/** @file championship_chain_test.cpp The championship's car selection, preparation, card selection and start. */
#include <gtest/gtest.h>

#include <algorithm>

#include "competition/chain/chain_dialogs_fixture.h"
#include "competition/chain/championship_car_item_controller.h"
#include "competition/chain/championship_car_prepare_dialog_controller.h"
#include "competition/chain/championship_car_selection_dialog_controller.h"
#include "competition/chain/championship_car_selection_extended_dialog_controller.h"
#include "competition/chain/championship_u_card_selection_dialog_controller.h"
#include "competition/chain/entry_chain_rules.h"
#include "competition/chain/tournament_car_prepare_slot.h"
#include "competition/chain/tournament_u_card_inventory_item.h"
#include "config/configurations_utils.h"
#include "core/event_manager.h"
#include "economy/resource_price_container.h"
#include "garage/cards/car_card_info_controller.h"
#include "garage/panels/tech_info_panel.h"
#include "profile/data_model_utils_cards.h"
#include "profile/game_date_time.h"
#include "ui/dialog_name_constants.h"

namespace {

namespace names = DialogNameConstants;

// Walks the championship's entry from the car list through preparation and card choice to the
// start, calling the dialogs' handlers directly and reading their fields. Selection and Prepare
// open a dialog and hand it the event; dialogs opened by another dialog are looked up with Find.
// Chosen cards go into the preparation's copy of the car, and the tests check that the profile's
// car keeps its own. The selected car item and card item are static, shared by whatever lists are
// open. Lists fill over several frames, so a test waits for the item count before it uses them.
class ChampionshipChainTest : public testing_support::ChainDialogsTest {
protected:
    // A copy, so a test can change it without touching the configurations. With both bounds at 0
    // the start test below gets through, so the cog stays out of the way where it is not the
    // subject.
    ChampionshipConfig Event() const {
        ChampionshipConfig event = GlobalData::Configurations->Championship.front();
        event.cogMin = event.cogMax = 0;
        return event;
    }
    // Null when the dialog does not open; Initialize is then skipped and the caller sees the null.
    ChampionshipCarSelectionDialogController* Selection(const ChampionshipConfig& event) {
        auto* dialog = Open<ChampionshipCarSelectionDialogController>(names::CHAMPIONSHIP_CAR_SELECTION);
        if (dialog) dialog->Initialize(event);
        return dialog;
    }
    // Prepares the first car of the profile, whichever that is at the time of the call.
    ChampionshipCarPrepareDialogController* Prepare(const ChampionshipConfig& event) {
        auto* dialog = Open<ChampionshipCarPrepareDialogController>(names::CHAMPIONSHIP_CAR_PREPARE);
        if (dialog) dialog->Initialize(event, Hatch());
        return dialog;
    }
    void AddCar(const std::string& model, const std::string& id, int stars) {
        auto car = std::make_shared<DataModel::CarData>();
        car->Model = model;
        car->Id = id;
        car->Stars = stars;
        user->Cars.push_back(car);
    }
    // A destroyed item becomes "gone", so it shows up as a mismatch in the comparison instead of
    // being read through a dead handle.
    static std::vector<std::string> Ids(const std::vector<engine::Handle<TournamentUCardInventoryItem>>& items) {
        std::vector<std::string> ids;
        for (const auto& item : items) ids.push_back(item ? item->cardId : "gone");
        return ids;
    }
};

TEST_F(ChampionshipChainTest, TheListRisesByCogSelectsTheBestOwnedCarAndOffersNextForIt) {
    AddCar("muscle_v8", "m", 1);
    // A second car of the same model. One item for each owned car plus the missing compact_rs
    // would make four; one for each model makes three.
    AddCar("hatch_gt", "h2", 5);
    ChampionshipConfig event = Event();
    // compact_rs is the profile's active model but is not among its cars, so it is the item that
    // is not owned.
    event.carModels = {"hatch_gt", "muscle_v8", "compact_rs"};
    auto* dialog = Selection(event);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->items.size(), 3u) << "one item a model";
    std::vector<int> cogs;
    for (const auto& item : dialog->items) cogs.push_back(item->cogBase);
    EXPECT_TRUE(std::is_sorted(cogs.begin(), cogs.end()));
    const auto* selected = ChampionshipCarItemController::selectedCurrent.Get();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->carData->Id, "m") << "the owned car of the highest base cog";
    EXPECT_TRUE(dialog->nextButton->activeSelf());
    EXPECT_FALSE(dialog->findCarButton->activeSelf());
    EXPECT_FALSE(dialog->alert->activeSelf());

    // A car not owned: Find car only; Next opens nothing.
    for (const auto& item : dialog->items)
        if (!item->IsOwned()) dialog->OnCarClickHandler(*item.Get());
    EXPECT_FALSE(dialog->nextButton->activeSelf());
    EXPECT_TRUE(dialog->findCarButton->activeSelf());
    // Called although its button is hidden, so the handler itself has to refuse a car that is not
    // owned.
    dialog->OnClickNext();
    EXPECT_EQ(Find<ChampionshipCarPrepareDialogController>(), nullptr);

    // The lowest item has to be an owned car here, or Next would open nothing, as just shown.
    dialog->OnCarClickHandler(*dialog->items.front().Get());
    dialog->OnClickNext();
    auto* prepare = Find<ChampionshipCarPrepareDialogController>();
    ASSERT_NE(prepare, nullptr);
    EXPECT_EQ(prepare->carDataCopy->Model, dialog->items.front()->carData->Model);
}

TEST_F(ChampionshipChainTest, OnlyCarsNotOwnedOfferFindCarAndNoCarShowsTheAlert) {
    ChampionshipConfig others = Event();
    others.carModels = {"muscle_v8"};
    auto* dialog = Selection(others);
    ASSERT_EQ(dialog->items.size(), 1u);
    // With no owned car in the list, the selection falls on one that is not owned rather than on
    // nothing.
    EXPECT_TRUE(dialog->items.front()->IsSelected());
    EXPECT_FALSE(dialog->nextButton->activeSelf());
    EXPECT_TRUE(dialog->findCarButton->activeSelf());
    dialog->Close(false);

    ChampionshipConfig none = Event();
    // The event does name a model, but no item comes of it, so the alert has to follow the built
    // list and not only an empty carModels.
    none.carModels = {"d_c"};
    dialog = Selection(none);
    EXPECT_TRUE(dialog->items.empty());
    EXPECT_TRUE(dialog->alert->activeSelf());
    EXPECT_FALSE(dialog->nextButton->activeSelf());
    EXPECT_FALSE(dialog->findCarButton->activeSelf());
    dialog->Close(false);

    // Opened by name with no leader board to take the event from: nothing is offered.
    dialog = Open<ChampionshipCarSelectionDialogController>(names::CHAMPIONSHIP_CAR_SELECTION);
    // Initialize is not called in this part, so whatever the dialog does by itself has to happen
    // in these frames.
    Frames(2);
    EXPECT_TRUE(dialog->items.empty());
    EXPECT_TRUE(dialog->alert->activeSelf());
    EXPECT_FALSE(dialog->nextButton->activeSelf());
}

TEST_F(ChampionshipChainTest, TheExtendedFormShowsSevenOwnedCarsThreeAFrameHighestFirstThenTheOthers) {
    // Drops the hatch as well: from here on Hatch() is the first of the seven cars added below,
    // whatever its model.
    user->Cars.clear();
    int n = 0;
    for (const auto& row : GlobalData::Configurations->Cars)
        if (row.active >= 1 && n < 7) AddCar(row.id, "own" + std::to_string(n++), 1);
    ASSERT_EQ(n, 7);
    Hatch()->UpgradeCards[0] = "uc_engine_common_vortex";
    GiveCard("uc_engine_common_vortex", 5);
    ChampionshipConfig event = Event();
    auto* dialog = Open<ChampionshipCarSelectionExtendedDialogController>(names::CHAMPIONSHIP_CAR_SELECTION_EXTENDED);
    ASSERT_NE(dialog, nullptr);
    dialog->Initialize(event);
    // The first count is taken before any frame, so Initialize itself adds three items. The frames
    // then add three, one and none: 3, 6, 7, 7.
    std::vector<std::size_t> counts{dialog->ownedItems.size()};
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        counts.push_back(dialog->ownedItems.size());
    }
    EXPECT_EQ(counts, (std::vector<std::size_t>{3, 6, 7, 7}));
    std::vector<int> cogs;
    for (const auto& item : dialog->ownedItems) cogs.push_back(item->cogBase);
    // Read from the back the values must not fall, which is highest first from the front; equal
    // neighbours pass.
    EXPECT_TRUE(std::is_sorted(cogs.rbegin(), cogs.rend())) << "highest first";
    // Complete when the others and the seven owned make up the active rows: with 20 active rows
    // that is 13 others.
    ASSERT_TRUE(FramesUntil([&] { return dialog->otherItems.size() + 7 == static_cast<std::size_t>(std::count_if(
        GlobalData::Configurations->Cars.begin(), GlobalData::Configurations->Cars.end(), [](const auto& r) { return r.active >= 1; })); }));
    Frames(2);
    // Checked after both lists are full, so items that arrive later must not have moved the
    // selection from the best owned car.
    EXPECT_EQ(ChampionshipCarItemController::selectedCurrent.Get(), dialog->ownedItems.front().Get());
    EXPECT_TRUE(dialog->ownedPanel->activeSelf());
    EXPECT_TRUE(dialog->otherPanel->activeSelf());
    EXPECT_TRUE(dialog->nextButton->activeSelf());
    ASSERT_TRUE(dialog->techPanel->gameObject().activeSelf());
    const auto& selected = *ChampionshipCarItemController::selectedCurrent->carData;
    EXPECT_EQ(dialog->techPanel->context->Cog.Get(), EntryChainRules::BaseCog(*GlobalData::Configurations, selected))
        << "the technical panel shows the car with empty slots";
    // Showing a car with empty slots must work on a copy: the card fitted above is still on the
    // profile's car.
    EXPECT_TRUE(Hatch()->UpgradeCards[0]);

    // The championship start leaves this form open; the leader board's list form closes.
    EXPECT_FALSE(dialog->IsListForm());
}

TEST_F(ChampionshipChainTest, ThePreparationOpensEmptyWithTheBoundsAndStartsOnlyWithinThem) {
    // The profile's car already wears the card, so the empty slots seen below can only come from
    // the copy being cleared.
    Hatch()->UpgradeCards[0] = "uc_engine_common_vortex";
    GiveCard("uc_engine_common_vortex", 1);
    ChampionshipConfig event = Event();
    // The bounds are built around the bare car. With a base of 300 they would be 301 and 400, so
    // the car without cards is one short.
    const int base = EntryChainRules::BaseCog(*GlobalData::Configurations, *Hatch());
    event.cogMin = base + 1;
    event.cogMax = base + 100;
    auto* dialog = Prepare(event);
    ASSERT_NE(dialog, nullptr);
    for (const auto& card : dialog->carDataCopy->UpgradeCards) EXPECT_FALSE(card);
    EXPECT_EQ(dialog->Cog(), base);
    EXPECT_EQ(dialog->minCogText->text, "MIN " + std::to_string(base + 1));
    EXPECT_EQ(dialog->maxCogText->text, "MAX " + std::to_string(base + 100));
    EXPECT_FALSE(dialog->canStart);
    EXPECT_TRUE(dialog->cannotStartPanel->activeSelf());
    // Called directly while canStart is false, so the refusal has to sit in the handler and not
    // only in the panel.
    dialog->OnClickStart();
    EXPECT_FALSE(dialog->IsStarting()) << "below the minimum the start is refused";
    ASSERT_EQ(dialog->slots.size(), 6u);
    // The one card fits the engine slot. It counts as installable although the profile's car wears
    // it, because the copy's slot is empty.
    EXPECT_EQ(dialog->slots[0]->canInstallCards, 1);
    EXPECT_EQ(dialog->slots[1]->canInstallCards, 0);
    EXPECT_TRUE(dialog->slots[0]->canInstallMarker->activeSelf());

    // A slot with no fitting card opens nothing; the engine slot opens the card selection.
    dialog->slots[1]->ClickHandler();
    EXPECT_EQ(Find<ChampionshipUCardSelectionDialogController>(), nullptr);
    dialog->slots[0]->ClickHandler();
    auto* cards = Find<ChampionshipUCardSelectionDialogController>();
    ASSERT_NE(cards, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return cards->items.size() == 1; }));
    // Nothing was clicked: the list selects its only item by itself, and Next installs it in the
    // slot the list was opened for.
    cards->NextHandler();
    EXPECT_EQ(dialog->carDataCopy->UpgradeCards[0], "uc_engine_common_vortex");
    // The card must add at least 1 and at most 100 cog, or the car would still be outside the
    // bounds and canStart false.
    EXPECT_GT(dialog->Cog(), base);
    EXPECT_TRUE(dialog->canStart);
    EXPECT_TRUE(dialog->canStartPanel->activeSelf());
    // Slot 0 wore this card from the beginning and slot 1 was empty, so both lines show the
    // profile's car unchanged by the clearing and the installing.
    EXPECT_EQ(Hatch()->UpgradeCards[0], "uc_engine_common_vortex");
    EXPECT_FALSE(Hatch()->UpgradeCards[1]);
}

TEST_F(ChampionshipChainTest, TheCardListOrdersSelectsAndOffersInstallUninstallCardOrUpgrade) {
    // Shown levels 6, 6, 5: the rare card first among the 6s.
    GiveCard("uc_engine_common_vortex", 2);
    // Given second but expected first, so a list in the profile's order would fail. It alone has
    // duplicates, so it alone can offer the upgrade.
    GiveCard("uc_engine_rare_kinetic", 3, 100);
    GiveCard("uc_engine_common_kinetic", 1);
    auto* prepare = Prepare(Event());
    ASSERT_NE(prepare, nullptr);
    prepare->SlotSelectionHandler(0);
    auto* cards = Find<ChampionshipUCardSelectionDialogController>();
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(cards->titleText->text, "Engine");
    Frames(1);
    // Initialize adds nothing that counts here; reading the items without the wait below would see
    // a list still filling.
    EXPECT_EQ(cards->items.size(), 1u) << "one item a frame";
    ASSERT_TRUE(FramesUntil([&] { return cards->items.size() == 3; }));
    EXPECT_EQ(Ids(cards->items), (std::vector<std::string>{"uc_engine_rare_kinetic", "uc_engine_common_vortex", "uc_engine_common_kinetic"}));
    EXPECT_EQ(TournamentUCardInventoryItem::selectedCurrent.Get(), cards->items.front().Get());
    EXPECT_TRUE(cards->installButton->activeSelf());
    EXPECT_FALSE(cards->uninstallButton->activeSelf());
    // 100 duplicates: the upgrade with the price of the next level.
    EXPECT_TRUE(cards->canUpgrade);
    EXPECT_TRUE(cards->cardUpgradeButton->activeSelf());
    EXPECT_FALSE(cards->cardInfoButton->activeSelf());
    const auto* row = DataModelUtils::GetCardConfig("uc_engine_rare_kinetic");
    // The card is at level 3 and pays entry 2, so the index is the saved level less one; a card at
    // level 1 would pay entry 0.
    EXPECT_EQ(cards->priceView->Item(), ConfigurationsUtils::ParseResource(row->pricePerLevel[2]));
    // No duplicates: the card dialog instead.
    cards->OnCardClickHandler(*cards->items[1].Get());
    EXPECT_FALSE(cards->canUpgrade);
    EXPECT_TRUE(cards->cardInfoButton->activeSelf());
    EXPECT_FALSE(cards->cardUpgradeButton->activeSelf());
    // Installs the card clicked last, not the rare one the list had selected on opening.
    cards->NextHandler();
    EXPECT_EQ(prepare->carDataCopy->UpgradeCards[0], "uc_engine_common_vortex");
    // Find returns some dialog of the type without saying which, so the used list gets a frame to
    // go before the next is opened.
    Frames(1);

    // A filled slot lists its card first, selected, with Uninstall.
    prepare->SlotSelectionHandler(0);
    cards = Find<ChampionshipUCardSelectionDialogController>();
    ASSERT_TRUE(FramesUntil([&] { return cards->items.size() == 3; }));
    // The installed card goes ahead of the rare one, which would lead by level and rarity.
    EXPECT_EQ(cards->items.front()->cardId, "uc_engine_common_vortex");
    EXPECT_EQ(TournamentUCardInventoryItem::selectedCurrent.Get(), cards->items.front().Get());
    EXPECT_FALSE(cards->installButton->activeSelf());
    EXPECT_TRUE(cards->uninstallButton->activeSelf());
    cards->OnClickUninstall();
    EXPECT_FALSE(prepare->carDataCopy->UpgradeCards[0]);
    Frames(1);

    // The card dialog's round trip installs the card, and the list stays.
    prepare->SlotSelectionHandler(0);
    cards = Find<ChampionshipUCardSelectionDialogController>();
    ASSERT_TRUE(FramesUntil([&] { return cards->items.size() == 3; }));
    // With the slot empty again the list is back in its first order, so index 2 is the common
    // kinetic card.
    cards->OnCardClickHandler(*cards->items[2].Get());
    cards->OnClickCardInfo();
    Frames(1);
    auto* info = Find<CarCardInfoController>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->cardId, "uc_engine_common_kinetic");
    // No button of the card dialog is pressed: closing it is enough to bring the card back and
    // install it.
    info->Close(false);
    Frames(2);
    EXPECT_EQ(prepare->carDataCopy->UpgradeCards[0], "uc_engine_common_kinetic");
    EXPECT_TRUE(cards->IsOpened());
    // Installing takes nothing out of the profile: the three cards are still there and the car's
    // own engine slot is still empty.
    EXPECT_TRUE(user->UserProfileData->CarUpgradeCards.size() == 3 && !Hatch()->UpgradeCards[0]);
}

TEST_F(ChampionshipChainTest, ASavedLevelOutsideTheCardsPricesOffersNoUpgrade) {
    // One level below the prices and one above them. With the level less one as the index, they
    // would ask for entries -1 and 98.
    for (int level : {0, 99}) {
        user->UserProfileData->CarUpgradeCards.clear();
        // 1000 duplicates, so a lack of them cannot be why the upgrade is missing.
        GiveCard("uc_engine_common_vortex", level, 1000);
        auto* prepare = Prepare(Event());
        prepare->SlotSelectionHandler(0);
        auto* cards = Find<ChampionshipUCardSelectionDialogController>();
        ASSERT_TRUE(FramesUntil([&] { return cards->items.size() == 1; }));
        EXPECT_FALSE(cards->canUpgrade) << level;
        EXPECT_FALSE(cards->cardUpgradeButton->activeSelf()) << level;
        EXPECT_FALSE(cards->priceView->gameObject().activeSelf()) << level;
        EXPECT_TRUE(Logged("at level " + std::to_string(level) + " has no next price")) << level;
        // Both dialogs of this round must go, or the next round's Find could return the list of
        // level 0.
        EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
        Frames(1);
    }
}

TEST_F(ChampionshipChainTest, AnEventThatBuildsNoRaceRecordsNothingAndThePreparationStays) {
    ChampionshipConfig event = Event();
    event.track = "no_such_track";
    event.raceType = "no_such_kind";
    auto* prepare = Prepare(event);
    prepare->OnClickStart();
    // Waits for the dialog to give up the start. What follows shows the order that must hold: the
    // race is built first and the run recorded after, so a failed build leaves no trace in the
    // profile.
    ASSERT_TRUE(FramesUntil([&] { return !prepare->IsStarting(); }));
    EXPECT_TRUE(prepare->IsOpened());
    EXPECT_TRUE(user->UserProfileData->ChampionshipSave.empty());
    EXPECT_FALSE(user->UserProfileData->ChampionshipLastID);
    EXPECT_TRUE(Logged("builds no race"));
    EXPECT_EQ(ui->GetCurrentScreen()->Type, ScreenType::Map);
}

TEST_F(ChampionshipChainTest, TheStartRecordsTheRunAndASecondStartOfTheDayKeepsTheTime) {
    GiveCard("uc_engine_common_vortex", 1);
    const ChampionshipConfig event = Event();
    // Left open under the preparation, so the start has a list form to close.
    Open<ChampionshipCarSelectionDialogController>(names::CHAMPIONSHIP_CAR_SELECTION)->Initialize(event);
    auto* prepare = Prepare(event);
    // Only the id is filled in, without a level; the set recorded at the start is checked for this
    // id.
    DataModel::CarCardData engine;
    engine.Id = "uc_engine_common_vortex";
    prepare->CardSelectedHandler(&engine, 0);
    // Set beforehand, so the start has to clear it for the check below to hold.
    user->RetryCurrentChampionship = true;
    // The start destroys the dialog, which leaves `prepare` dangling; the handle turns false
    // instead and can be waited on.
    const auto handle = prepare->GetHandle<ChampionshipCarPrepareDialogController>();
    prepare->OnClickStart();
    // A second click before any frame has run: the report count of exactly 1 below shows that it
    // starts nothing.
    prepare->OnClickStart();
    ASSERT_TRUE(FramesUntil([&] { return !handle; }, 900));
    EXPECT_EQ(Find<ChampionshipCarSelectionDialogController>(), nullptr) << "the list form closes with the start";
    ASSERT_EQ(std::count_if(reports.begin(), reports.end(), [](const auto& r) { return r.EventType == LogAppEventType::Tournament; }), 1);
    const auto& report = *std::find_if(reports.begin(), reports.end(), [](const auto& r) { return r.EventType == LogAppEventType::Tournament; });
    EXPECT_EQ(report.ArgumentParameters.at("Id"), event.id);
    EXPECT_EQ(report.ArgumentParameters.at("Slot"), event.slot);
    EXPECT_EQ(report.ArgumentParameters.at("Status"), "launched");
    auto& p = *user->UserProfileData;
    const std::string key = std::to_string(event.id);
    EXPECT_EQ(p.ChampionshipLastID, key);
    ASSERT_TRUE(p.ChampionshipLastUCardsSet);
    EXPECT_EQ((*p.ChampionshipLastUCardsSet)[0], "uc_engine_common_vortex");
    ASSERT_TRUE(p.ChampionshipSave.contains(key));
    // A new entry begins at 0, which the result dialog takes as no earlier time to compare with.
    EXPECT_EQ(p.ChampionshipSave[key].time, 0);
    EXPECT_EQ(p.ActiveCarModel, "hatch_gt");
    EXPECT_FALSE(user->RetryCurrentChampionship);
    EXPECT_FALSE(Hatch()->UpgradeCards[0]) << "the car's own cards stay";
    // The search for the save begins at the change of car, so a save that came only before it,
    // with the old model, does not count.
    const auto changed = std::find(events.begin(), events.end(), "ACTIVE_CAR_MODEL_CHANGED");
    ASSERT_NE(changed, events.end());
    EXPECT_NE(std::find(changed, events.end(), "SAVE_GAME"), events.end());
    EXPECT_EQ(ui->GetCurrentScreen()->Type, ScreenType::Race);

    // Makes the entry look like a run finished an hour ago. Recording it again must keep the 12.5
    // s, move the start forward and add no second entry.
    p.ChampionshipSave[key].time = 12.5f;
    p.ChampionshipSave[key].start = GameDateTime::UtcNow() - TimeSpan::FromHours(1);
    const DateTime before = p.ChampionshipSave[key].start;
    ui->ShowScreen(ScreenType::Map, {}, false);
    // Recorded directly, without a start, so no race has to be built for the second run.
    Prepare(event)->SaveChampionship();
    EXPECT_EQ(p.ChampionshipSave.size(), 1u);
    EXPECT_EQ(p.ChampionshipSave[key].time, 12.5f);
    EXPECT_GT(p.ChampionshipSave[key].start, before);
}

}  // namespace
