/** @file tournament_u_card_inventory_item.cpp Showing one card of a card selection. */
#include "competition/chain/tournament_u_card_inventory_item.h"

#include <algorithm>

#include "config/car_records.h"
#include "core/utils/string_utils.h"
#include "garage/cards/card_part_container.h"
#include "profile/car_data_extensions_params.h"
#include "profile/data_model_utils_cards.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

namespace {

// Draws one card of a selection list and keeps the single selection that all items share.
// Initialize stores the car, the current ids and the flags, then ReInitialize draws them; it can
// run again after a change, as it looks the record and the row up afresh by cardId. Select,
// Deselect and OnDestroy keep the static selectedCurrent in step with the items. A click selects
// nothing by itself, it only goes to clickHandler.
void SetText(engine::Handle<engine::ui::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->text = value;
}

void Show(engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// Calculates the player's cog twice, with the ids as given and with cardId in the slot of its own
// type, and returns the difference: 500 before and 530 after give 30. A card that already sits in
// its slot gives 0, and so does a missing config, row, model or slot.
int TournamentUCardInventoryItem::CogChange(const DataModel::CarData& car,
                                           const std::vector<std::optional<std::string>>& current,
                                           const std::string& cardId) {
    const Configurations* configs = GlobalData::Configurations.get();
    const CarUpgradeCardsConfig* row = DataModelUtils::GetCardConfig(cardId);
    if (!configs || !row || !car.Model) return 0;
    const auto it = configs->Cars_dic.find(*car.Model);
    const int slot = CarUpgradeCardsConfig::GetSlotIndex(row->type);
    if (it == configs->Cars_dic.end() || slot < 0) return 0;
    std::vector<std::optional<std::string>> before = current, after = current;
    // A short list grows until the slot's index is valid: 2 ids and slot 4 give 5 entries, the
    // added ones empty.
    after.resize(std::max(after.size(), static_cast<std::size_t>(slot) + 1));
    after[static_cast<std::size_t>(slot)] = cardId;
    return CarDataExtensions::CalculateCogPlayer(*it->second, car.Stars, after) -
           CarDataExtensions::CalculateCogPlayer(*it->second, car.Stars, before);
}

std::string TournamentUCardInventoryItem::CogChangeText(const DataModel::CarData& car,
                                                        const std::vector<std::optional<std::string>>& current,
                                                        const std::string& cardId) {
    const int change = CogChange(car, current, cardId);
    // Only a gain needs its sign added, since std::to_string writes the minus itself; no change
    // gives an empty text.
    if (change > 0) return StringUtils::Prefixed("+", std::to_string(change));
    if (change < 0) return std::to_string(change);
    return {};
}

DataModel::CarCardData* TournamentUCardInventoryItem::cardData() const {
    const auto& user = GlobalData::UserProfile;
    if (!user || !user->UserProfileData) return nullptr;
    // The result points into the profile's own list, so use it at once and look it up again later
    // rather than keep it.
    for (auto& owned : user->UserProfileData->CarUpgradeCards)
        if (owned.Id == cardId) return &owned;
    return nullptr;
}

void TournamentUCardInventoryItem::Initialize(std::shared_ptr<DataModel::CarData> carData,
                                              const std::vector<std::optional<std::string>>& current,
                                              const DataModel::CarCardData& shown, bool isLocked, bool progress) {
    car = std::move(carData);
    currentCards = current;
    cardId = shown.Id.value_or("");
    locked = isLocked;
    withProgress = progress;
    ReInitialize();
}

void TournamentUCardInventoryItem::ReInitialize() {
    DataModel::CarCardData* record = cardData();
    const CarUpgradeCardsConfig* row = DataModelUtils::GetCardConfig(cardId);
    if (auto* widget = card.Get()) {
        if (record)
            widget->UpdateWith(*record);
        else
            widget->UpdateWith(cardId);
        widget->IsBottomPanelVisible(withProgress);
    }
    const int level = record ? DataModelUtils::GetLevel(*record) : row ? DataModelUtils::GetLevel(*row) : 1;
    SetText(nameText, (row ? LocalizationManager::Get(row->name) : cardId) + " " + std::to_string(level));
    SetText(rarityText, row ? LocalizationManager::Get(row->rarity) : std::string());
    cogAddition = car ? CogChange(*car, currentCards, cardId) : 0;
    SetText(cogChangeText, car ? CogChangeText(*car, currentCards, cardId) : std::string());
    bool installed = false;
    for (const auto& id : currentCards) installed = installed || (id && *id == cardId);
    Show(installedMarker, installed);
    Show(lockedMarker, locked);
    // Tested against the shared selection, so a redraw of the selected item keeps its marker.
    Show(selectedMarker, selectedCurrent.Get() == this);
}

void TournamentUCardInventoryItem::Select() {
    // The previous item must be deselected before the handle is replaced, or its marker would stay
    // on with nothing left to find it by.
    if (selectedCurrent && selectedCurrent.Get() != this) selectedCurrent->Deselect();
    selectedCurrent = GetHandle<TournamentUCardInventoryItem>();
    Show(selectedMarker, true);
}

void TournamentUCardInventoryItem::Deselect() {
    // Only the item that holds the selection may empty it; another item's Deselect just hides its
    // own marker.
    if (selectedCurrent.Get() == this) selectedCurrent = {};
    Show(selectedMarker, false);
}

void TournamentUCardInventoryItem::OnClick() {
    if (clickHandler) clickHandler(*this);
}

void TournamentUCardInventoryItem::OnDestroy() {
    clickHandler = nullptr;
    if (selectedCurrent.Get() == this) selectedCurrent = {};
}
