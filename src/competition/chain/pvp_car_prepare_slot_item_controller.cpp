/** @file pvp_car_prepare_slot_item_controller.cpp The PvP preparation's card slot. */
#include "competition/chain/pvp_car_prepare_slot_item_controller.h"

#include "competition/chain/entry_chain_rules.h"
#include "competition/chain/tournament_car_prepare_slot.h"
#include "profile/user_data.h"
#include "state/global_data.h"

// Shows one card slot of the PvP preparation and passes its clicks on. `UpdateWith` counts the
// player's cards for `slotIndex`, with no event to limit them, and `ClickHandler` relies on that
// count, so the index must be set before the update.
void PvpCarPrepareSlotItemController::UpdateWith(const std::string& id) {
    cardId = id;
    canInstallCards = 0;
    if (const auto& user = GlobalData::UserProfile; user && user->UserProfileData)
        canInstallCards = static_cast<int>(EntryChainRules::CardsForSlot(*user->UserProfileData, slotIndex, nullptr).size());
    CarPrepareSlotView::Show(slotIndex, cardId, canInstallCards, emptyMarker, canInstallMarker, card, countText, slotText);
}

void PvpCarPrepareSlotItemController::ClickHandler() {
    // A count of 0 swallows the click, so no empty selection opens.
    if (clickHandler && canInstallCards > 0) clickHandler(slotIndex);
}
