/** @file tournament_car_prepare_slot.cpp The championship and tournament preparations' card slot. */
#include "competition/chain/tournament_car_prepare_slot.h"

#include "competition/chain/entry_chain_rules.h"
#include "competition/tournaments/tournament_utils.h"
#include "config/car_records.h"
#include "garage/cards/card_part_container.h"
#include "profile/data_model_utils_cards.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

namespace CarPrepareSlotView {

// Shows one card slot of a preparation and passes a click on only when some card fits it. Each
// Initialize stores its rules and the slot index, then calls its update method, which sets the
// card id, counts the fitting cards and redraws through CarPrepareSlotView::Show. The rules and
// the index must therefore be in place before an update. ShownLevel prefers the level of the
// profile's record, then that of the config row, then 1.
int ShownLevel(const std::string& cardId) {
    if (const auto& user = GlobalData::UserProfile; user && user->UserProfileData)
        for (const auto& owned : user->UserProfileData->CarUpgradeCards)
            if (owned.Id == cardId) return DataModelUtils::GetLevel(owned);
    const CarUpgradeCardsConfig* row = DataModelUtils::GetCardConfig(cardId);
    return row ? DataModelUtils::GetLevel(*row) : 1;
}

// An empty cardId means that nothing is installed. The number that ends the slot text changes its
// meaning with it: an empty slot with 3 fitting cards ends in "3" as the count, a slot holding a
// card of level 4 ends in "4" as the level.
void Show(int slotIndex, const std::string& cardId, int count, engine::Handle<engine::GameObject>& emptyMarker,
          engine::Handle<engine::GameObject>& canInstallMarker, engine::Handle<CardPartContainer>& card,
          engine::Handle<engine::ui::Text>& countText, engine::Handle<engine::ui::Text>& slotText) {
    const bool empty = cardId.empty();
    if (auto* marker = emptyMarker.Get()) marker->SetActive(empty);
    if (auto* marker = canInstallMarker.Get()) marker->SetActive(empty && count > 0);
    if (auto* widget = card.Get()) {
        widget->gameObject().SetActive(!empty);
        if (!empty) widget->UpdateWith(cardId);
    }
    if (auto* text = countText.Get()) text->text = std::to_string(count);
    if (auto* text = slotText.Get()) {
        const std::string type = LocalizationManager::Get(CarUpgradeCardsConfig::GetSlotType(slotIndex));
        std::string content = LocalizationManager::Get("card_slot_empty") + " " + std::to_string(count);
        if (!empty) {
            const CarUpgradeCardsConfig* row = DataModelUtils::GetCardConfig(cardId);
            // A card without a config row still gets a readable line, with its raw id in place of
            // the name.
            content = (row ? LocalizationManager::Get(row->name) : cardId) + " " + std::to_string(ShownLevel(cardId));
        }
        text->text = type + ": " + content;
    }
}

}  // namespace CarPrepareSlotView

void TournamentCarPrepareSlot::Initialize(const ChampionshipConfig& event, const std::string& id, int index) {
    config = event;
    slotIndex = index;
    UpdateChampionshipWith(id);
}

void TournamentCarPrepareSlot::UpdateChampionshipWith(const std::string& id) {
    cardId = id;
    // Reset first, so that without a profile the count is 0 and clicks are ignored, instead of an
    // old count staying in force.
    canInstallCards = 0;
    if (const auto& user = GlobalData::UserProfile; user && user->UserProfileData)
        canInstallCards = static_cast<int>(EntryChainRules::CardsForSlot(*user->UserProfileData, slotIndex, &config).size());
    CarPrepareSlotView::Show(slotIndex, cardId, canInstallCards, emptyMarker, canInstallMarker, card, countText, slotText);
}

void TournamentCarPrepareSlot::Initialize(const TournamentConfig& rules, const std::string& id, int index) {
    tournament = rules;
    slotIndex = index;
    UpdateWith(id);
}

void TournamentCarPrepareSlot::UpdateWith(const std::string& id) {
    cardId = id;
    canInstallCards = 0;
    // The rules are optional and are dereferenced here, so an update before Initialize counts 0.
    if (const auto& user = GlobalData::UserProfile; user && user->UserProfileData && tournament)
        canInstallCards = static_cast<int>(TournamentUtils::CardsForSlot(*user->UserProfileData, slotIndex, *tournament).size());
    CarPrepareSlotView::Show(slotIndex, cardId, canInstallCards, emptyMarker, canInstallMarker, card, countText, slotText);
}

void TournamentCarPrepareSlot::ClickHandler() {
    // The count decides, not the installed card: a filled slot stays clickable while at least one
    // card fits.
    if (clickHandler && canInstallCards > 0) clickHandler(slotIndex);
}
