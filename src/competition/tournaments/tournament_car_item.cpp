/** @file tournament_car_item.cpp A tournament car item's cog with its stored set, its slots and its selection. */
#include "competition/tournaments/tournament_car_item.h"

#include "competition/tournaments/tournament_car_slot_item.h"
#include "competition/tournaments/tournament_utils.h"
#include "garage/rules/car_utils.h"
#include "state/localization_manager.h"

// Shows a car as a row of the tournament car list and keeps a single row selected. Initialize
// takes the card set stored in the run for the car's model, works out the cog and hands each slot
// its card id. Clicks go out through clickHandler, and the receiver decides whether to call
// Select. The selection is a static handle shared by the items, so Select, Deselect and OnDestroy
// must keep it in step.
void TournamentCarItem::Initialize(const DataModel::TournamentData& record, std::shared_ptr<DataModel::CarData> car) {
    carData = std::move(car);
    if (!carData) return;
    if (auto* picture = image.Get()) picture->texture = CarUtils::GetCarRender(carData.get());
    const std::string model = carData->Model.value_or("");
    cards = TournamentUtils::StoredSet(record, model);
    cogBase = TournamentUtils::Cog(*carData, cards);
    // The bonus is the cog with the stored set minus the cog with an equally long set of empty
    // entries: 540 against 500 gives 40.
    const int bonus = cogBase - TournamentUtils::Cog(*carData, DataModel::CardSet(carData->UpgradeCards.size()));
    if (auto* text = cogText.Get())
        text->text = LocalizationManager::Get("car_" + model) + "  " + TournamentUtils::CogText(cogBase, bonus);
    isLocked = false;
    if (auto* go = lockedGo.Get()) go->SetActive(false);
    if (auto* go = selectedGo.Get()) go->SetActive(false);
    for (std::size_t j = 0; j < slots.size(); ++j)
        if (auto* slot = slots[j].Get()) slot->Initialize(j < cards.size() ? cards[j].value_or("") : std::string());
}

void TournamentCarItem::Select() {
    // The old item is deselected before the handle moves on; selecting the same item again skips
    // this.
    if (selectedCurrent && selectedCurrent.Get() != this) selectedCurrent->Deselect();
    selectedCurrent = GetHandle<TournamentCarItem>();
    if (auto* go = selectedGo.Get()) go->SetActive(true);
}

void TournamentCarItem::Deselect() {
    if (selectedCurrent.Get() == this) selectedCurrent = {};
    if (auto* go = selectedGo.Get()) go->SetActive(false);
}

void TournamentCarItem::ClickHandler() {
    if (clickHandler) clickHandler(*this);
}

void TournamentCarItem::OnDestroy() {
    clickHandler = nullptr;
    if (selectedCurrent.Get() == this) selectedCurrent = {};
}
