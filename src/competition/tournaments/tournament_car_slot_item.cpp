/** @file tournament_car_slot_item.cpp A slot picture of a tournament car item. */
#include "competition/tournaments/tournament_car_slot_item.h"

#include "config/car_records.h"
#include "core/resources_manager.h"
#include "profile/data_model_utils_cards.h"
#include "state/localization_manager.h"

// Shows the card with the given id in a slot, or hides the holder when the id is empty.
void TournamentCarSlotItem::Initialize(const std::string& cardId) {
    if (auto* go = cardGo.Get()) go->SetActive(!cardId.empty());
    if (cardId.empty()) return;
    const CarUpgradeCardsConfig* row = DataModelUtils::GetCardConfig(cardId);
    if (auto* image = cardImage.Get(); image && row) image->sprite = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {row->imgObject});
    // A card id without a row is shown as the raw id, and the picture is left as it was.
    if (auto* name = cardName.Get()) name->text = row ? LocalizationManager::Get(row->name) : cardId;
}
