/** @file tournament_chain_test.cpp The tournament car list, the preparation with its card set, and card selection. */
#include <gtest/gtest.h>

#include "competition/chain/tournament_car_prepare_slot.h"
#include "competition/chain/tournament_u_card_inventory_item.h"
#include "competition/tournaments/tournament_car_item.h"
#include "competition/tournaments/tournament_car_prepare_controller.h"
#include "competition/tournaments/tournament_car_selection_controller.h"
#include "competition/tournaments/tournament_fixture.h"
#include "competition/tournaments/tournament_u_card_selection_controller.h"
#include "competition/tournaments/tournament_utils.h"
#include "race/generation/race_generators.h"
#include "state/localization_manager.h"

namespace {

using DataModel::CardSet;

// Starts each test with today's tournament current and already started, then drives the chain of
// dialogs: car list, preparation, card selection. Expected cogs are computed through the same
// TournamentUtils::Cog that the dialogs' numbers are checked against, so changes to car or card
// balance do not break the tests as long as the order of strength holds.
class TournamentChain : public testing_support::TournamentTest {
protected:
    TournamentChain() {
        id = DayId(0);
        Profile().CurrentTournamentID = std::to_string(id);
        Record(id).IsStarted = true;
    }
    // Appends to the profile's car list. The position matters: when two cars share a model, the
    // earlier one represents it.
    std::shared_ptr<DataModel::CarData> AddCar(const std::string& model, const std::string& carId, int stars) {
        auto car = std::make_shared<DataModel::CarData>();
        car->Model = model;
        car->Id = carId;
        car->Stars = stars;
        user->Cars.push_back(car);
        return car;
    }
    // ShowDialog alone does not fill the list, so Initialize has to follow. Returns null if the
    // dialog did not open.
    TournamentCarSelectionController* Selection() {
        auto* dialog = Open<TournamentCarSelectionController>(DialogNameConstants::TOURNAMENT_CAR_SELECTION);
        if (dialog) dialog->Initialize();
        return dialog;
    }
    // Goes straight to the preparation, without the car list, using the stored record of today's
    // tournament.
    TournamentCarPrepareController* Prepare(const std::shared_ptr<DataModel::CarData>& car) {
        auto* dialog = Open<TournamentCarPrepareController>(DialogNameConstants::TOURNAMENT_CAR_PREPARE);
        if (dialog) dialog->Initialize(Record(id), car);
        return dialog;
    }
    static int Cog(const DataModel::CarData& car, const CardSet& cards) { return TournamentUtils::Cog(car, cards); }
    // A full-size set with one slot filled and the others empty. The slot must be below
    // kSlotCount, as the index is not checked.
    static CardSet Set(std::size_t slot, const std::string& card) {
        CardSet set(DataModel::CarData::kSlotCount);
        set[slot] = card;
        return set;
    }
    int id = 0;
};

TEST_F(TournamentChain, TheListHoldsOneAdmittedCarAModelStrongestFirst) {
    // Five stars do not help this car: the first hatch_gt in the profile is taken, not the
    // strongest.
    AddCar("hatch_gt", "second_hatch", 5);
    auto muscle = AddCar("muscle_v8", "m", 1);
    const int hatchCog = Cog(*Hatch(), CardSet(6));
    const int muscleCog = Cog(*muscle, CardSet(6));
    ASSERT_GT(muscleCog, hatchCog);
    // One below the muscle car's cog, and so still at or above the hatch's. If the cogs were 100
    // and 130, the limit would be 129, dropping the muscle car and admitting the hatch.
    Row(id).cogMax = muscleCog - 1;
    auto* dialog = Selection();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->items.size(), 1u) << "the muscle car is above cogMax; the second hatch repeats a model";
    EXPECT_EQ(dialog->items[0]->carData->Id, "hatch") << "the first of the model in the profile's list";
    EXPECT_EQ(TournamentCarItem::selectedCurrent.Get(), dialog->items[0].Get());
    EXPECT_EQ(dialog->items[0]->cogText->text, LocalizationManager::Get("car_hatch_gt") + "  " + std::to_string(hatchCog))
        << "no card set, no bonus";

    // Zero lifts the upper limit, so the muscle car returns to the list and, being stronger, takes
    // first place.
    Row(id).cogMax = 0;
    dialog->Close(false);
    Frames(1);
    // The selection is static and outlives the dialog. Left set, it would point to an item of a
    // destroyed list.
    EXPECT_FALSE(TournamentCarItem::selectedCurrent) << "the selection goes with its list";
    dialog = Selection();
    ASSERT_EQ(dialog->items.size(), 2u);
    EXPECT_EQ(dialog->items[0]->carData->Id, "m");
    // Next moves on with the selected car, which is the first in the list when nobody has clicked
    // another.
    dialog->NextHandler();
    Frames(1);
    auto* prepare = Find<TournamentCarPrepareController>();
    ASSERT_NE(prepare, nullptr);
    EXPECT_EQ(prepare->carDataCopy->Model, "muscle_v8");
}

TEST_F(TournamentChain, NextWithNothingListedDoesNothing) {
    // A model filter that no car meets leaves nothing listed and so nothing selected; Next must
    // cope with that and keep the dialog open.
    Row(id).carModels = {"no_such_model"};
    auto* dialog = Selection();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->items.empty());
    dialog->NextHandler();
    Frames(1);
    EXPECT_EQ(Find<TournamentCarPrepareController>(), nullptr);
    EXPECT_TRUE(dialog->IsOpened());
}

TEST_F(TournamentChain, AStoredSetShowsAgainWithItsBonusAndACardNoLongerHeldReadsEmpty) {
    GiveCard("uc_engine_rare_vortex", 1);
    // Sets are stored by model, not by car id. This one has two entries, one for a card the player
    // does not hold, yet the dialogs show a set of full size with just the engine card in it.
    Record(id).UsedUCards["hatch_gt"] = {std::string("uc_engine_rare_vortex"), std::string("uc_nitro_common_vortex")};
    const int base = Cog(*Hatch(), CardSet(6));
    const int cog = Cog(*Hatch(), Set(0, "uc_engine_rare_vortex"));
    ASSERT_GT(cog, base);
    // The cog already holds what the set adds: "118 (cards +14)", never "118 + 14".
    const std::string expected = std::to_string(cog) + " (cards +" + std::to_string(cog - base) + ")";
    auto* list = Selection();
    ASSERT_EQ(list->items.size(), 1u);
    EXPECT_EQ(list->items[0]->cogText->text, LocalizationManager::Get("car_hatch_gt") + "  " + expected);
    EXPECT_EQ(list->items[0]->cards, Set(0, "uc_engine_rare_vortex")) << "the nitro card is not held";
    list->Close(false);
    auto* prepare = Prepare(Hatch());
    ASSERT_NE(prepare, nullptr);
    // The preparation reads the same stored set as the list and must show the same cog and bonus.
    EXPECT_EQ(prepare->cogText->text, expected);
    EXPECT_EQ(prepare->slots[0]->cardId, "uc_engine_rare_vortex");
    EXPECT_EQ(prepare->slots[1]->cardId, "");
}

TEST_F(TournamentChain, ACarBelowCogMinStartsOnlyOnceItsSetReachesIt) {
    GiveCard("uc_engine_rare_vortex", 1);
    const int cog = Cog(*Hatch(), Set(0, "uc_engine_rare_vortex"));
    // The minimum equals the cog with the card, so this also checks that reaching the limit
    // exactly is enough.
    Row(id).cogMin = cog;
    auto* prepare = Prepare(Hatch());
    ASSERT_NE(prepare, nullptr);
    EXPECT_EQ(prepare->cogMinText->text, "MIN " + std::to_string(cog));
    EXPECT_EQ(prepare->cogMaxText->text, "");
    EXPECT_FALSE(prepare->canStart);
    EXPECT_TRUE(prepare->cannotStartPanel->activeSelf());
    prepare->OnClickStart();
    Frames(3);
    EXPECT_TRUE(prepare->IsOpened()) << "no start outside the window";
    // A refused start must leave no trace in the record: no last used set is stored.
    EXPECT_FALSE(Record(id).lastUCardsSet && !Record(id).lastUCardsSet->empty());

    // Points into the profile's card vector, so no card may be given while the pointer is in use.
    const DataModel::CarCardData& card = Profile().CarUpgradeCards.back();
    prepare->CardSelectedHandler(&card, 0);
    EXPECT_TRUE(prepare->canStart);
    EXPECT_TRUE(prepare->canStartPanel->activeSelf());
    // A null card empties the slot. The cog falls back below the minimum and the start is barred
    // again.
    prepare->CardSelectedHandler(nullptr, 0);
    EXPECT_FALSE(prepare->canStart) << "removing the card lowers the cog at once";
}

TEST_F(TournamentChain, ClosingThePreparationKeepsTheStoredSetAndAStartStoresItWithoutTouchingTheCar) {
    GiveCard("uc_engine_rare_vortex", 1);
    GiveCard("uc_engine_common_vortex", 1);
    // The car's own cards are filled too, so the test can show that they stay apart from the
    // tournament's set.
    Hatch()->UpgradeCards[0] = "uc_engine_common_vortex";
    const auto ownCards = Hatch()->UpgradeCards;
    Record(id).UsedUCards["hatch_gt"] = Set(0, "uc_engine_common_vortex");
    auto* prepare = Prepare(Hatch());
    // The first card given is the rare one, so the dialog now differs from the stored common card,
    // and Close has a change to discard.
    prepare->CardSelectedHandler(&Profile().CarUpgradeCards.front(), 0);
    prepare->CloseHandler();
    Frames(1);
    EXPECT_EQ(Record(id).UsedUCards["hatch_gt"], Set(0, "uc_engine_common_vortex"));

    prepare = Prepare(Hatch());
    prepare->CardSelectedHandler(&Profile().CarUpgradeCards.front(), 0);
    // Counted before the start, so that earlier saves do not pass for the one that the start must
    // make.
    const auto saves = std::count(events.begin(), events.end(), "SAVE_GAME");
    prepare->NextHandler();
    // Leaving for the race takes an unstated number of frames, so the test waits for the dialog to
    // go before it reads the record.
    ASSERT_TRUE(FramesUntil([this] { return Find<TournamentCarPrepareController>() == nullptr; }));
    EXPECT_EQ(Record(id).UsedUCards["hatch_gt"], Set(0, "uc_engine_rare_vortex"));
    EXPECT_EQ(Record(id).lastUCardsSet, Set(0, "uc_engine_rare_vortex"));
    EXPECT_GT(std::count(events.begin(), events.end(), "SAVE_GAME"), saves);
    EXPECT_EQ(Hatch()->UpgradeCards, ownCards) << "the car's own cards";
    EXPECT_EQ(ui->GetCurrentScreen()->Type, ScreenType::Race);
}

TEST_F(TournamentChain, CardSelectionListsTheSlotsCardsWithinThePartRulesByGain) {
    Row(id).partRarity = {"common", "rare"};
    Row(id).partBrands = {"vortex"};
    // Two of the five cards pass. The epic one fails the rarity rule, the kinetic one the brand
    // rule, and the nitro card belongs to another slot.
    for (const char* card : {"uc_engine_common_vortex", "uc_engine_rare_vortex", "uc_engine_epic_vortex",
                             "uc_engine_common_kinetic", "uc_nitro_rare_vortex"})
        GiveCard(card, 1);
    auto* prepare = Prepare(Hatch());
    ASSERT_NE(prepare, nullptr);
    EXPECT_EQ(prepare->slots[0]->canInstallCards, 2) << "engine cards of the allowed rarities and brand";
    // Index 1 is the rare engine card, following the order in which the cards were given.
    prepare->CardSelectedHandler(&Profile().CarUpgradeCards[1], 0);
    prepare->slots[0]->ClickHandler();
    Frames(1);
    auto* dialog = Find<TournamentUCardSelectionController>();
    ASSERT_NE(dialog, nullptr);
    std::vector<std::string> listed;
    for (const auto& item : dialog->items) listed.push_back(item->cardId);
    EXPECT_EQ(listed, (std::vector<std::string>{"uc_engine_rare_vortex", "uc_engine_common_vortex"})) << "by cog gain";
    const auto* installed = dialog->items[0].Get();
    EXPECT_EQ(TournamentUCardInventoryItem::selectedCurrent.Get(), installed);
    // The installed card changes nothing against itself, so its text is empty; the others are
    // measured against it.
    EXPECT_EQ(installed->cogChangeText->text, "");
    EXPECT_TRUE(installed->installedMarker->activeSelf());
    EXPECT_TRUE(dialog->uninstallButton->activeSelf());
    EXPECT_FALSE(dialog->installButton->activeSelf());
    // The change is the cog with the common card minus the cog with the rare one now installed.
    // With 106 and 114 it would read -8; the minus sign comes from the number itself.
    const int loss = Cog(*Hatch(), Set(0, "uc_engine_common_vortex")) - Cog(*Hatch(), Set(0, "uc_engine_rare_vortex"));
    ASSERT_LT(loss, 0);
    EXPECT_EQ(dialog->items[1]->cogChangeText->text, std::to_string(loss));
    EXPECT_FALSE(dialog->items[1]->installedMarker->activeSelf());

    // Choosing a card that is not installed brings up the install button; Next then puts it in the
    // slot in place of the old one.
    dialog->OnCardClickHandler(*dialog->items[1].Get());
    EXPECT_TRUE(dialog->installButton->activeSelf());
    dialog->NextHandler();
    Frames(1);
    EXPECT_EQ(prepare->CurrentCards()[0], "uc_engine_common_vortex");
    prepare->slots[0]->ClickHandler();
    Frames(1);
    Find<TournamentUCardSelectionController>()->OnClickUninstall();
    Frames(1);
    // An emptied slot is a null value in the set, while the slot's view shows it as an empty id.
    EXPECT_EQ(prepare->CurrentCards()[0], std::nullopt);
    EXPECT_EQ(prepare->slots[0]->cardId, "");
}

TEST_F(TournamentChain, AnEmptySlotsListShowsEachCardsGain) {
    GiveCard("uc_engine_rare_vortex", 1);
    auto* prepare = Prepare(Hatch());
    prepare->slots[0]->ClickHandler();
    Frames(1);
    auto* dialog = Find<TournamentUCardSelectionController>();
    ASSERT_EQ(dialog->items.size(), 1u);
    // With nothing installed, the gain is measured against the car without cards, and a plus sign
    // is put in front.
    const int gain = Cog(*Hatch(), Set(0, "uc_engine_rare_vortex")) - Cog(*Hatch(), CardSet(6));
    EXPECT_EQ(dialog->items[0]->cogChangeText->text, "+" + std::to_string(gain));
    // No card is installed here, so the first in the list is selected. Closing must not take that
    // selection for a choice.
    EXPECT_EQ(TournamentUCardInventoryItem::selectedCurrent.Get(), dialog->items[0].Get());
    dialog->CloseHandler();
    Frames(1);
    EXPECT_EQ(prepare->CurrentCards()[0], std::nullopt) << "Close changes nothing";
}

}  // namespace
