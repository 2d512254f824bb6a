/** @file u_card_selection_dialog_base.cpp One slot's card selection: the controls, the panels and the card dialog round trip. */
#include "competition/chain/u_card_selection_dialog_base.h"

#include "competition/chain/car_prepare_dialog_base.h"
#include "competition/chain/tournament_u_card_inventory_item.h"
#include "config/car_records.h"
#include "config/configurations_utils.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "economy/resource_price_container.h"
#include "garage/cards/car_card_info_controller.h"
#include "garage/cards/u_card_combo_panel.h"
#include "garage/panels/car_cog_panel.h"
#include "garage/panels/car_params_info_panel.h"
#include "garage/panels/tech_info_panel.h"
#include "profile/data_model_utils_cards.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace {

// Runs the choice of a card for one slot: it lists the cards, previews the selected one on a copy
// of the car and reports the choice through onCardSelected. A derived form calls Setup, then
// MakeItem for its cards, then selects one. A click passes through OnCardClickHandler to
// UpdateButtons, which ends in UpdateParametersAndCombo. The selected card is not a member here:
// it is read from the static selectedCurrent of the items, which can be empty.
void Show(engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void UCardSelectionDialogBase::OnEnable() {
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS", Events::EventHandler::Bind(this, &UCardSelectionDialogBase::OnCloseAllDialogs));
}

void UCardSelectionDialogBase::OnDisable() {
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS", Events::EventHandler::Bind(this, &UCardSelectionDialogBase::OnCloseAllDialogs));
}

void UCardSelectionDialogBase::OnDestroy() {
    onCardSelected = nullptr;
    DialogController::OnDestroy();
}

void UCardSelectionDialogBase::OnCloseAllDialogs(Events::Event&) { Close(false); }

std::vector<std::optional<std::string>> UCardSelectionDialogBase::CurrentCards() const {
    // Without a car the list still has one empty entry per slot, so slot indexes stay valid.
    if (!prepared) return std::vector<std::optional<std::string>>(DataModel::CarData::kSlotCount);
    return {prepared->UpgradeCards.begin(), prepared->UpgradeCards.end()};
}

// Accepts a car and an index from 0 to kSlotCount - 1. On anything else the dialog is already
// closed when this returns false, so the caller must stop there.
bool UCardSelectionDialogBase::Setup(int index, std::shared_ptr<DataModel::CarData> carData, CardSelected selected) {
    if (!carData || index < 0 || index >= static_cast<int>(DataModel::CarData::kSlotCount)) {
        Console::Warning("[UCardSelection] no car or slot " + std::to_string(index) + ": the dialog closes");
        Close(false);
        return false;
    }
    prepared = std::move(carData);
    carDataCopy = std::make_shared<DataModel::CarData>(DataModel::CarData::Copy(*prepared));
    // Assigned explicitly, so the preview surely starts from the same ids as the prepared car.
    carDataCopy->UpgradeCards = prepared->UpgradeCards;
    onCardSelected = std::move(selected);
    slotIndex = index;
    // An empty string stands for an empty slot from here on.
    currentCard = prepared->UpgradeCards[static_cast<std::size_t>(index)].value_or("");
    if (auto* title = titleText.Get()) title->text = LocalizationManager::Get(CarUpgradeCardsConfig::GetSlotType(index));
    if (engine::GameObject* parent = itemParent.Get())
        for (engine::GameObject* child : parent->children()) {
            child->SetActive(false);
            engine::Engine::Current().Destroy(*child);
        }
    items.clear();
    return true;
}

// Returns null and adds nothing to items when the parent, the template or its component is
// missing, so callers must test the result.
TournamentUCardInventoryItem* UCardSelectionDialogBase::MakeItem(const DataModel::CarCardData& card, bool withProgress) {
    engine::GameObject* parent = itemParent.Get();
    engine::GameObject* object = parent ? ResourcesManager::InstantiateTemplate(parent, TournamentUCardInventoryItem::kTemplatePath) : nullptr;
    auto* item = object ? object->GetComponent<TournamentUCardInventoryItem>() : nullptr;
    if (!item) return nullptr;
    item->Initialize(carDataCopy, CurrentCards(), card, false, withProgress);
    // The click handler holds a handle instead of a bare pointer, so a click that arrives after
    // the dialog is gone does nothing.
    const auto self = GetHandle<UCardSelectionDialogBase>();
    item->clickHandler = [self](TournamentUCardInventoryItem& clicked) {
        if (self) self->OnCardClickHandler(clicked);
    };
    items.push_back(item->GetHandle<TournamentUCardInventoryItem>());
    return item;
}

void UCardSelectionDialogBase::OnCardClickHandler(TournamentUCardInventoryItem& item) {
    item.Select();
    UpdateButtons(item);
}

void UCardSelectionDialogBase::UpdateButtons(TournamentUCardInventoryItem& item) {
    // Exactly one of the two buttons shows: with "a" installed, item "b" offers install and item
    // "a" offers uninstall; an empty slot offers install for whichever item is selected.
    canInstall = currentCard.empty() || currentCard != item.cardId;
    Show(installButton, canInstall);
    Show(uninstallButton, !canInstall);
    const DataModel::CarCardData* card = item.cardData();
    // needCards starts true, so a card without a record falls to the info button and never to an
    // upgrade.
    bool needMoney = false, needLvl = false, needCards = true;
    if (card) DataModelUtils::IsReadyToUpgrade(*card, needMoney, needLvl, needCards);
    const CarUpgradeCardsConfig* row = DataModelUtils::GetCardConfig(item.cardId);
    const int steps = row ? static_cast<int>(row->pricePerLevel.size()) : 0;
    // A level outside the row's prices has no next price; the top level is simply complete.
    const bool levelReads = card && card->Level >= 1 && card->Level <= steps;
    // With 4 prices, levels 1 to 4 have a next price and level 5 is the silent top; level 0 or 6
    // is logged.
    if (card && (card->Level < 1 || card->Level > steps + 1))
        Console::Warning("[UCardSelection] card " + item.cardId + " at level " + std::to_string(card->Level) +
                         " has no next price: no upgrade offered");
    canUpgrade = !needCards && levelReads;
    Show(cardInfoButton, needCards);
    Show(cardUpgradeButton, canUpgrade);
    if (auto* price = priceView.Get()) {
        price->gameObject().SetActive(canUpgrade);
        // Prices start at index 0 for level 1, so level 3 reads entry 2. canUpgrade implies that
        // card and row exist and that the level is in range.
        if (canUpgrade) price->UpdateWith(ConfigurationsUtils::ParseResource(row->pricePerLevel[static_cast<std::size_t>(card->Level - 1)]));
    }
    UpdateParametersAndCombo();
}

void UCardSelectionDialogBase::UpdateParametersAndCombo() {
    if (!carDataCopy) return;
    // The candidate is built anew on each call, so trying one card after another never changes
    // carDataCopy, the base of comparison. With nothing selected the two carry the same cards.
    DataModel::CarData candidate = DataModel::CarData::Copy(*carDataCopy);
    candidate.UpgradeCards = carDataCopy->UpgradeCards;
    if (const TournamentUCardInventoryItem* selected = TournamentUCardInventoryItem::selectedCurrent.Get())
        candidate.UpgradeCards[static_cast<std::size_t>(slotIndex)] = selected->cardId;
    if (auto* panel = comboPanel.Get()) panel->UpdateCombo(candidate);
    if (auto* panel = paramsPanel.Get()) panel->UpdateContext(candidate, *carDataCopy);
    if (auto* panel = techPanel.Get()) panel->UpdateContext(candidate, *carDataCopy);
    if (auto* panel = cogPanel.Get()) panel->UpdateContext(candidate, carDataCopy.get(), Bound());
}

void UCardSelectionDialogBase::NextHandler() {
    const TournamentUCardInventoryItem* selected = TournamentUCardInventoryItem::selectedCurrent.Get();
    const DataModel::CarCardData* card = selected ? selected->cardData() : nullptr;
    // If the record has gone since the selection, nothing is reported and the dialog stays open.
    if (!card) return;
    // The handler is called through a local copy, which stays alive even if the member is cleared
    // during the call.
    if (auto selectedHandler = onCardSelected) selectedHandler(card, slotIndex);
    Close(true);
}

void UCardSelectionDialogBase::OnClickUninstall() {
    // A null card tells the handler to empty the slot.
    if (auto selectedHandler = onCardSelected) selectedHandler(nullptr, slotIndex);
    Close(true);
}

void UCardSelectionDialogBase::CloseHandler() {
    // Cleared before closing, so a card dialog routine that ends later finds no handler to report
    // to.
    onCardSelected = nullptr;
    Close(false);
}

void UCardSelectionDialogBase::OnClickCardInfo() {
    if (!infoOpen_) StartRoutine(ShowCardInfoDialog());
}

// The upgrade itself is not done here; both buttons open the same card dialog.
void UCardSelectionDialogBase::OnClickCardUpgrade() { OnClickCardInfo(); }

void UCardSelectionDialogBase::OnClickToMap() { CarPrepareShared::ToMapOrHome(); }

engine::Routine UCardSelectionDialogBase::ShowCardInfoDialog() {
    TournamentUCardInventoryItem* selected = TournamentUCardInventoryItem::selectedCurrent.Get();
    if (!selected || !UiController::IsInstantiated()) co_return;
    // The routine is suspended while the card dialog is open, so the item is held by a handle and
    // tested again afterwards.
    auto item = selected->GetHandle<TournamentUCardInventoryItem>();
    auto* info = UiController::Instance()->ShowDialog<CarCardInfoController>(DialogNameConstants::CAR_CARD_INFO);
    if (!info) co_return;
    // Raised only once the dialog exists, so an early exit above does not block later clicks.
    infoOpen_ = true;
    info->Initialize(item->cardId, false, false);
    co_yield info->Wait();
    infoOpen_ = false;
    if (!item) co_return;
    // Its level may have risen.
    item->currentCards = CurrentCards();
    item->ReInitialize();
    // The selection is shared by all card items and may have moved meanwhile, so it is set again
    // before the buttons and panels read it.
    item->Select();
    UpdateButtons(*item);
    if (auto selectedHandler = onCardSelected)
        if (const DataModel::CarCardData* card = item->cardData()) selectedHandler(card, slotIndex);
}
