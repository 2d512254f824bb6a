/** @file championship_u_card_selection_dialog_controller.cpp The championship's card list: the event's cards of the slot, the installed one first. */
#include "competition/chain/championship_u_card_selection_dialog_controller.h"

#include "competition/chain/entry_chain_rules.h"
#include "competition/chain/tournament_u_card_inventory_item.h"
#include "garage/panels/car_cog_panel.h"
#include "profile/user_data.h"
#include "state/global_data.h"

// Offers the cards of one slot that the event admits and builds their items over several frames.
// `Initialize` has `Setup` prepare the shared state, writes the ordered ids to `inventory` and
// starts `ShowItems`, which makes the items and selects one. Ids, not card pointers, are carried
// across the frames, because the profile's cards can change in between.
void ChampionshipUCardSelectionDialogController::Initialize(const ChampionshipConfig& event, int index,
                                                            std::shared_ptr<DataModel::CarData> carData, CardSelected selected) {
    config = event;
    // The code below dereferences `prepared` and `carDataCopy`, so a failed setup has to end here.
    if (!Setup(index, std::move(carData), std::move(selected))) return;
    inventory.clear();
    if (const auto& user = GlobalData::UserProfile; user && user->UserProfileData) {
        auto cards = EntryChainRules::CardsForSlot(*user->UserProfileData, slotIndex, &config);
        EntryChainRules::OrderCards(cards, prepared->UpgradeCards[static_cast<std::size_t>(slotIndex)]);
        for (const auto* card : cards) inventory.push_back(card->Id.value_or(""));
    }
    if (auto* panel = cogPanel.Get()) panel->UpdateContext(DataModel::CarData::Copy(*carDataCopy), carDataCopy.get(), 0);
    StartRoutine(ShowItems());
}

engine::Routine ChampionshipUCardSelectionDialogController::ShowItems() {
    // The selection is a static shared by the items; one left from before would keep the loop
    // below from selecting.
    if (TournamentUCardInventoryItem* old = TournamentUCardInventoryItem::selectedCurrent.Get()) old->Deselect();
    // A local copy keeps the loop valid if `inventory` is refilled while the routine waits.
    const std::vector<std::string> order = inventory;
    for (const std::string& id : order) {
        co_yield nullptr;
        const auto& user = GlobalData::UserProfile;
        if (!user || !user->UserProfileData) co_return;
        // Looked up anew after each wait; a card that has left the profile is skipped.
        const DataModel::CarCardData* card = nullptr;
        for (const auto& owned : user->UserProfileData->CarUpgradeCards)
            if (owned.Id == id) card = &owned;
        if (!card) continue;
        TournamentUCardInventoryItem* item = MakeItem(*card);
        if (!item || TournamentUCardInventoryItem::selectedCurrent) continue;
        if (currentCard.empty() || currentCard == id) {
            item->Select();
            UpdateButtons(*item);
        }
    }
}
