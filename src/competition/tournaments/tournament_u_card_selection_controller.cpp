/** @file tournament_u_card_selection_controller.cpp The tournament's card list: the slot's cards by cog gain, the slot's card selected and scrolled to. */
#include "competition/tournaments/tournament_u_card_selection_controller.h"

#include <algorithm>
#include <vector>

#include "competition/chain/tournament_u_card_inventory_item.h"
#include "competition/tournaments/tournament_utils.h"
#include "core/extensions.h"
#include "profile/user_data.h"
#include "state/global_data.h"

// Fills the card dialog for one slot: the rules are stored, the base's Setup takes slot, car copy
// and callback, and the list is built only if that succeeds. The rules must be stored first
// because the filter reads them. The cards that fit are ranked by cog change, turned into items,
// and one is selected.
void TournamentUCardSelectionController::Initialize(const TournamentConfig& rules, int index,
                                                    std::shared_ptr<DataModel::CarData> preparedCar, CardSelected selected) {
    tournament = rules;
    if (!Setup(index, std::move(preparedCar), std::move(selected))) return;
    FitlerUCards();
}

void TournamentUCardSelectionController::FitlerUCards() {
    auto* p = GlobalData::Profile();
    if (!p || !carDataCopy) return;
    // The selection is static, shared by all items, so one left from an earlier list is dropped
    // before a new item is selected.
    if (TournamentUCardInventoryItem* old = TournamentUCardInventoryItem::selectedCurrent.Get()) old->Deselect();
    const auto current = CurrentCards();
    struct Offered {
        const DataModel::CarCardData* card;
        int change;
    };
    std::vector<Offered> offered;
    for (const auto* card : TournamentUtils::CardsForSlot(*p, slotIndex, tournament))
        offered.push_back({card, TournamentUCardInventoryItem::CogChange(*carDataCopy, current, card->Id.value_or(""))});
    // Highest gain first, with ties kept in profile order: changes of 5, 9 and 5 become 9, 5, 5.
    std::stable_sort(offered.begin(), offered.end(), [](const Offered& a, const Offered& b) { return a.change > b.change; });
    for (const auto& entry : offered) MakeItem(*entry.card, false);
    const int n = static_cast<int>(items.size());
    for (int k = 0; k < n; ++k) {
        TournamentUCardInventoryItem* item = items[static_cast<std::size_t>(k)].Get();
        if (!item || item->locked) continue;
        // With no card in the slot this test is skipped and the first unlocked item wins.
        if (!currentCard.empty() && item->cardId != currentCard) continue;
        item->Select();
        UpdateButtons(*item);
        // Positions count from 1 here, so index 2 of 10 items is passed as 3 and 10.
        if (!currentCard.empty()) StartRoutine(Extensions::ScrollToElementNextFrame(scrollView, k + 1, n));
        return;
    }
    // The slot's card is no longer offered (gone, or outside the rules): the first card stands in.
    for (const auto& handle : items)
        if (TournamentUCardInventoryItem* item = handle.Get(); item && !item->locked) {
            item->Select();
            UpdateButtons(*item);
            return;
        }
}
