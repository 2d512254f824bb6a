/** @file pvp_car_prepare_test.cpp The PvP preparation: the copy with empty slots, the rival's cog, the stake, the start and its failures. */
#include <gtest/gtest.h>

#include "competition/chain/chain_dialogs_fixture.h"
#include "competition/chain/pvp_car_prepare_dialog_controller.h"
#include "competition/chain/pvp_car_prepare_slot_item_controller.h"
#include "competition/chain/pvp_u_card_selection_dialog_controller.h"
#include "competition/chain/tournament_u_card_inventory_item.h"
#include "competition/pvp_utils.h"
#include "economy/gold_alert_controller.h"
#include "economy/silver_alert_controller.h"
#include "profile/user_profile_extensions_resources.h"
#include "ui/dialog_name_constants.h"

namespace {

// The dialog works on a copy of the garage's car, while stakes, slots and events go through the
// shared profile, so the tests look at both sides: what the copy became and what the profile kept.
// A start takes its stake at once and finishes over later frames, which is why several checks come
// directly after a press and others only after waiting.
class PvpCarPrepareTest : public testing_support::ChainDialogsTest {
protected:
    // The default rival has one star and no cards, and drives the model that the player's car also
    // has, so the two start out with equal cogs. Passing another model is how a test gets a rival
    // that the configuration does not know.
    PvpSlot Rival(const std::string& resource = "silver", int stake = 500, const std::string& model = "hatch_gt") {
        PvpSlot slot;
        slot.carData = std::make_shared<DataModel::CarData>();
        slot.carData->Model = model;
        slot.carData->Id = "rival";
        slot.carData->Stars = 1;
        slot.name = "Rival";
        slot.raceType = "DragRacers";
        slot.rate = {resource, stake};
        return slot;
    }
    // Returns null when the dialog does not open, and in that case nothing is initialized, so
    // callers should assert the result before using it.
    PvpCarPrepareDialogController* OpenWith(const PvpSlot& slot) {
        auto* dialog = Open<PvpCarPrepareDialogController>(DialogNameConstants::PVP_CAR_PREPARE);
        if (dialog) dialog->Initialize(slot, Hatch());
        return dialog;
    }
    void SetResource(const std::string& id, int amount) { user->UserProfileData->Resources[id] = amount; }
    int Resource(const std::string& id) { return UserProfileExtensions::GetResource(*user, id); }
    // Gives the first report of the type, or null if there is none. The pointer refers into
    // `reports` and holds only while that element stays in place.
    const LogAppBasicEvent* Report(LogAppEventType type) const {
        for (const auto& r : reports)
            if (r.EventType == type) return &r;
        return nullptr;
    }
};

TEST_F(PvpCarPrepareTest, TheCopyStartsWithEmptySlotsAndMayRateUpToTheRivalsCogNotAbove) {
    // The garage's car gets a card before the dialog opens; without it, an empty slot in the copy
    // could not be told from a plain copy of an empty car.
    Hatch()->UpgradeCards[0] = "uc_engine_common_vortex";
    GiveCard("uc_engine_common_vortex", 1);
    GiveCard("uc_nitro_common_vortex", 1);
    auto* dialog = OpenWith(Rival());
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->carDataCopy);
    for (const auto& card : dialog->carDataCopy->UpgradeCards) EXPECT_FALSE(card) << "every slot empty";
    EXPECT_EQ(Hatch()->UpgradeCards[0], "uc_engine_common_vortex") << "the garage's car keeps its card";
    EXPECT_EQ(dialog->maxCog, PvpUtils::GetRivalMaxCog(Rival()));
    EXPECT_EQ(dialog->Cog(), dialog->maxCog) << "the rival drives the same model at the same stars without cards";
    EXPECT_TRUE(dialog->canStart) << "equal to the rival's cog";
    EXPECT_TRUE(dialog->canStartPanel->activeSelf());
    ASSERT_EQ(dialog->slots.size(), 6u);
    EXPECT_EQ(dialog->slots[1]->canInstallCards, 1) << "every nitro card of the player's counts";

    // A card chosen from any slot goes into the slot of its type; the engine card lifts the cog
    // past the rival's.
    DataModel::CarCardData nitro;
    nitro.Id = "uc_nitro_common_vortex";
    // The second argument is the slot the list was opened from. For a nitro card chosen from slot
    // 4 it is ignored: the card's own type sends it to slot 1, and slot 4 stays empty.
    dialog->CardSelectedHandler(&nitro, 4);
    EXPECT_EQ(dialog->carDataCopy->UpgradeCards[1], "uc_nitro_common_vortex");
    EXPECT_FALSE(dialog->carDataCopy->UpgradeCards[4]);
    DataModel::CarCardData engine;
    engine.Id = "uc_engine_common_vortex";
    // Opened from slot 1, which already holds the nitro card, the engine card still lands in slot
    // 0 and does not displace it.
    dialog->CardSelectedHandler(&engine, 1);
    EXPECT_EQ(dialog->carDataCopy->UpgradeCards[0], "uc_engine_common_vortex");
    EXPECT_EQ(dialog->carDataCopy->UpgradeCards[1], "uc_nitro_common_vortex");
    EXPECT_GT(dialog->Cog(), dialog->maxCog);
    EXPECT_FALSE(dialog->canStart);
    EXPECT_TRUE(dialog->cannotStartPanel->activeSelf());
    EXPECT_FALSE(dialog->canStartPanel->activeSelf());
    const int silver = Resource("silver");
    dialog->OnClickStart();
    // The frames give a start that was wrongly accepted time to show itself before the state and
    // the silver are checked.
    Frames(5);
    EXPECT_FALSE(dialog->IsStarting()) << "a car above the rival's cog does not start";
    EXPECT_EQ(Resource("silver"), silver);
    // A null card means uninstall. With no card there is no type to go by, so here the given slot
    // index does decide.
    dialog->CardSelectedHandler(nullptr, 0);
    EXPECT_FALSE(dialog->carDataCopy->UpgradeCards[0]) << "uninstall empties the slot it was opened from";
    EXPECT_EQ(dialog->carDataCopy->UpgradeCards[1], "uc_nitro_common_vortex");
    // With only the nitro card left, the test does not presume on which side of the limit the cog
    // falls; it only requires the flag to agree with the comparison, equality included.
    EXPECT_EQ(dialog->canStart, dialog->Cog() <= dialog->maxCog);
    EXPECT_EQ(Hatch()->UpgradeCards[0], "uc_engine_common_vortex");
    EXPECT_FALSE(Hatch()->UpgradeCards[1]) << "the profile's car never changes";
}

TEST_F(PvpCarPrepareTest, TheCardListHoldsEveryCardOfTheSlotAtOnceAndSelectsTheInstalledOne) {
    GiveCard("uc_engine_common_vortex", 2);
    GiveCard("uc_engine_legend_kinetic", 1);
    GiveCard("uc_engine_rare_kinetic", 4);
    GiveCard("uc_nitro_rare_vortex", 4);
    auto* dialog = OpenWith(Rival());
    dialog->SlotSelectionHandler(0);
    auto* cards = Find<PvpUCardSelectionDialogController>();
    ASSERT_NE(cards, nullptr);
    std::vector<std::string> ids;
    for (const auto& item : cards->items) ids.push_back(item->cardId);
    // Shown levels 6, 2 and 7: every rarity is offered, the highest level first.
    EXPECT_EQ(ids, (std::vector<std::string>{"uc_engine_rare_kinetic", "uc_engine_common_vortex", "uc_engine_legend_kinetic"}));
    // With nothing installed the first item is selected, and the install button is offered. The
    // selection is static, so it is shared by the items and read here without going through the
    // dialog.
    EXPECT_EQ(TournamentUCardInventoryItem::selectedCurrent.Get(), cards->items.front().Get());
    EXPECT_TRUE(cards->installButton->activeSelf());
    EXPECT_EQ(cards->maxCog, dialog->maxCog);
    EXPECT_EQ(cards->maxCogText->text, std::to_string(dialog->maxCog));
    // The second item is chosen on purpose: it is not the preselected one, so the card found in
    // the copy must come from this click and not from the default.
    cards->OnCardClickHandler(*cards->items[1].Get());
    cards->NextHandler();
    EXPECT_EQ(dialog->carDataCopy->UpgradeCards[0], "uc_engine_common_vortex");
    // Find looks a dialog up by its type alone, so a frame passes between the two openings to keep
    // the first list from being mistaken for the second.
    Frames(1);

    // This time the installed card is the second in order and must be selected all the same, with
    // uninstall offered in place of install.
    dialog->SlotSelectionHandler(0);
    cards = Find<PvpUCardSelectionDialogController>();
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(TournamentUCardInventoryItem::selectedCurrent->cardId, "uc_engine_common_vortex") << "the installed card";
    EXPECT_TRUE(cards->uninstallButton->activeSelf());
    EXPECT_FALSE(cards->installButton->activeSelf());
    cards->CloseHandler();
    EXPECT_EQ(dialog->carDataCopy->UpgradeCards[0], "uc_engine_common_vortex") << "closing changes nothing";
}

TEST_F(PvpCarPrepareTest, AStakeHeldExactlyIsSpentOnceAndTheRaceStartsWithTheRivalSaved) {
    // Holding exactly the stake is the boundary: 500 against 500 must be enough and leaves 0.
    SetResource("silver", 500);
    // Two rivals are stored so that the later check shows the whole list being emptied, not just
    // the chosen rival leaving it.
    user->UserProfileData->PvpSlots = {Rival(), Rival()};
    auto* dialog = OpenWith(Rival());
    ASSERT_NE(dialog, nullptr);
    // The dialog goes away once the race opens, so its raw pointer must not be used after the
    // wait. The handle turns false at that point and can be tested without touching the dialog.
    const auto handle = dialog->GetHandle<PvpCarPrepareDialogController>();
    dialog->OnClickStart();
    // The second press comes without a frame between, while the first start is still under way. It
    // must neither spend again nor raise a second START_PVP.
    dialog->OnClickStart();
    EXPECT_EQ(Resource("silver"), 0) << "one stake for two presses";
    EXPECT_EQ(std::count(events.begin(), events.end(), "START_PVP"), 1);
    // The report is already there directly after the press, before the race has opened, so it
    // records the launch and not the outcome.
    const LogAppBasicEvent* report = Report(LogAppEventType::Pvp);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->ArgumentParameters.at("CarModel"), "hatch_gt");
    EXPECT_EQ(report->ArgumentParameters.at("Prize"), "silver");
    EXPECT_EQ(report->ArgumentParameters.at("PrizeAmount"), 500);
    EXPECT_EQ(report->ArgumentParameters.at("Status"), "launched");
    EXPECT_TRUE(report->ArgumentParameters.contains("RaceType"));
    ASSERT_TRUE(FramesUntil([&] { return !handle; }, 900)) << "the preparation closes once the race opens";
    EXPECT_TRUE(user->UserProfileData->PvpSlots.empty());
    ASSERT_TRUE(user->UserProfileData->PvpLastSlot);
    EXPECT_EQ(user->UserProfileData->PvpLastSlot->name, "Rival");
    EXPECT_EQ(user->UserProfileData->ActiveCarModel, "hatch_gt");
    EXPECT_NE(std::find(events.begin(), events.end(), "ACTIVE_CAR_MODEL_CHANGED"), events.end());
    ASSERT_NE(ui->GetCurrentScreen(), nullptr);
    EXPECT_EQ(ui->GetCurrentScreen()->Type, ScreenType::Race);
    // Checked again after the race screen is up, since the stake is given back only when the race
    // fails to open.
    EXPECT_EQ(Resource("silver"), 0);
}

TEST_F(PvpCarPrepareTest, TooLittleOfTheStakeShowsItsAlertWithTheShortfallAndSpendsNothing) {
    // `shown` is the shortfall the alert displays, stake less holdings: 500 - 499 = 1 for silver
    // and 40 - 25 = 15 for gold.
    struct Case {
        const char* resource;
        int stake, have;
        const char* alert;
        int shown;
    };
    for (const auto& c : {Case{"silver", 500, 499, DialogNameConstants::ALERT_SILVER, 1},
                          Case{"gold", 40, 25, DialogNameConstants::ALERT_GOLD, 15}}) {
        SetResource(c.resource, c.have);
        // The events of an earlier round would otherwise still be listed and break the check that
        // nothing was saved.
        events.clear();
        auto* dialog = OpenWith(Rival(c.resource, c.stake));
        ASSERT_NE(dialog, nullptr);
        dialog->OnClickStart();
        Frames(2);
        auto* silver = Find<SilverAlertController>();
        auto* gold = Find<GoldAlertController>();
        // The two alerts are separate types that keep the shortfall under different names, so the
        // common base pointer serves only for the null check and for closing.
        DialogController* alert = silver ? static_cast<DialogController*>(silver) : gold;
        ASSERT_NE(alert, nullptr) << c.alert;
        EXPECT_EQ(silver ? silver->amount : gold->need, c.shown) << c.alert;
        EXPECT_EQ(Resource(c.resource), c.have);
        EXPECT_TRUE(events.empty()) << "nothing saved";
        EXPECT_TRUE(dialog->IsOpened());
        EXPECT_FALSE(dialog->IsStarting()) << "another press may try again";
        // The alert lies over the preparation and is closed first. Both must be gone before the
        // next round, where a silver alert left over would be picked ahead of the gold one.
        alert->Close(false);
        dialog->Close(false);
        Frames(1);
    }
}

TEST_F(PvpCarPrepareTest, ANonPositiveStakeAnUnknownRivalAndAMissingCarStartNothing) {
    SetResource("silver", 1000);
    auto* free = OpenWith(Rival("silver", 0));
    ASSERT_NE(free, nullptr);
    free->OnClickStart();
    Frames(3);
    // The player has plenty of silver, so the refusal comes from the stake itself and not from a
    // lack of funds.
    EXPECT_EQ(Resource("silver"), 1000) << "a stake of 0 would credit";
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Logged("is no stake"));
    free->Close(false);

    // A stake in another resource the player lacks ends without an alert.
    auto* chips = OpenWith(Rival("lucky_chip", 5));
    chips->OnClickStart();
    Frames(3);
    EXPECT_EQ(Find<SilverAlertController>(), nullptr);
    EXPECT_EQ(Find<GoldAlertController>(), nullptr);
    // The amount stays at 0 rather than falling to -5: a stake the player cannot cover is refused
    // for a resource without an alert too.
    EXPECT_EQ(Resource("lucky_chip"), 0);
    EXPECT_FALSE(chips->IsStarting());
    chips->Close(false);

    auto* unknown = OpenWith(Rival("silver", 500, "no_such_model"));
    ASSERT_NE(unknown, nullptr);
    // A model that is not in the configuration rates 0, a limit the player's car is above, so the
    // ordinary cog check already blocks the start.
    EXPECT_EQ(unknown->maxCog, 0);
    EXPECT_FALSE(unknown->canStart);
    unknown->OnClickStart();
    Frames(3);
    EXPECT_EQ(Resource("silver"), 1000);
    // Were it let through, the race it cannot build gives the stake back.
    unknown->canStart = true;
    // With the flag forced, the stake leaves at once, 1000 to 500, and returns to 1000 only when
    // the start gives up some frames later. The balance must therefore be read both before and
    // after the wait.
    unknown->OnClickStart();
    EXPECT_EQ(Resource("silver"), 500);
    ASSERT_TRUE(FramesUntil([&] { return !unknown->IsStarting(); }));
    EXPECT_EQ(Resource("silver"), 1000);
    EXPECT_TRUE(Logged("the stake is given back"));
    EXPECT_TRUE(unknown->IsOpened()) << "the preparation stays";
    // The rival is not saved as the last one when the race fails to open.
    EXPECT_FALSE(user->UserProfileData->PvpLastSlot);
    unknown->Close(false);

    auto* none = Open<PvpCarPrepareDialogController>(DialogNameConstants::PVP_CAR_PREPARE);
    ASSERT_NE(none, nullptr);
    // Without a car the dialog closes itself during Initialize, so a caller cannot count on it
    // being open afterwards.
    none->Initialize(Rival(), nullptr);
    EXPECT_FALSE(none->IsOpened());
    EXPECT_TRUE(Logged("no car to prepare"));
}

}  // namespace
