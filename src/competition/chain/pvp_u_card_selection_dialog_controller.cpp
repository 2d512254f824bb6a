/** @file pvp_u_card_selection_dialog_controller.cpp The PvP card list: all the player's cards of the slot at once, the installed one selected. */
#include "competition/chain/pvp_u_card_selection_dialog_controller.h"

#include "competition/chain/entry_chain_rules.h"
#include "competition/chain/tournament_u_card_inventory_item.h"
#include "competition/pvp_utils.h"
#include "core/extensions.h"
#include "profile/user_data.h"
#include "state/global_data.h"

// Fills the PvP list for one slot and selects the installed card, or the first item when the slot
// is empty. Setup must succeed first, since it stores the slotIndex and currentCard read below and
// closes the dialog itself on failure. The ordered cards then become items through MakeItem, and
// the chosen one drives the buttons and panels.
void PvpUCardSelectionDialogController::Initialize(const PvpSlot& slot, int index, std::shared_ptr<DataModel::CarData> carData,
                                                   CardSelected selected) {
    slotData = slot;
    if (!Setup(index, std::move(carData), std::move(selected))) return;
    // Set before the first panel update, because Bound() hands this value to the cog panel.
    maxCog = PvpUtils::GetRivalMaxCog(slotData);
    if (auto* text = maxCogText.Get()) text->text = std::to_string(maxCog);
    std::vector<DataModel::CarCardData*> cards;
    if (const auto& user = GlobalData::UserProfile; user && user->UserProfileData)
        cards = EntryChainRules::CardsForSlot(*user->UserProfileData, slotIndex, nullptr);
    EntryChainRules::OrderCards(cards, std::nullopt);
    TournamentUCardInventoryItem* chosen = nullptr;
    int chosenIndex = 0;
    for (const auto* card : cards) {
        TournamentUCardInventoryItem* item = MakeItem(*card);
        if (!item) continue;
        if (!chosen && (currentCard.empty() || card->Id == currentCard)) {
            chosen = item;
            // MakeItem has just appended the item, so its position is the last one.
            chosenIndex = static_cast<int>(items.size()) - 1;
        }
    }
    if (chosen) {
        chosen->Select();
        UpdateButtons(*chosen);
        if (!currentCard.empty())
            StartRoutine(Extensions::ScrollToElementNextFrame(scrollView, chosenIndex, static_cast<int>(items.size())));
    }
    // UpdateButtons already refreshes the panels, so this call matters when no item was chosen.
    UpdateParametersAndCombo();
}
