/** @file championship_car_selection_dialog_controller.cpp The championship's list of cars: filtering, the first selection, and the ways on. */
#include "competition/chain/championship_car_selection_dialog_controller.h"

#include "competition/chain/championship_car_item_controller.h"
#include "competition/chain/championship_car_prepare_dialog_controller.h"
#include "competition/chain/entry_chain_rules.h"
#include "competition/championship/championship_leaders_board_dialog_controller.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/extensions.h"
#include "core/resources_manager.h"
#include "core/routine_utils.h"
#include "engine/engine.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/screen_type.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace ChampionshipCarSelection {

// The model is taken by value because the routine outlives the click that started it; a reference
// could dangle after the first pause. It travels on as std::any holding a std::string, the exact
// type the receiver has to cast to. Without a splash controller the dialogs close at once.
engine::Routine ToGarage(std::string model) {
    if (SplashScreenController::IsInstantiated())
        co_yield SplashScreenController::Instance()->ShowByType(SplashScreenType::DEFAULT, false);
    EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
    if (UiController::IsInstantiated()) UiController::Instance()->ShowScreen(ScreenType::Garage, std::any(model), false);
}

}  // namespace ChampionshipCarSelection

// An `Initialize` that came before the start has already built the list, so `hasConfig` keeps it
// from being built a second time.
void ChampionshipCarSelectionDialogController::Start() {
    if (hasConfig) return;
    // Opened by name from the leader board: its event is the one to enter.
    auto* board = engine::Engine::Current().FindObjectOfType<ChampionshipLeadersBoardDialogController>();
    if (board && board->GetConfig()) {
        Initialize(*board->GetConfig());
        return;
    }
    // Without an event every car would pass: nothing is offered.
    Console::Warning("[ChampionshipCarSelection] opened without an event: nothing to list");
    // With no items left, `UpdateButtons` hides both the next and the find-car button.
    items.clear();
    if (auto* object = alert.Get()) object->SetActive(true);
    UpdateButtons();
}

// Listening lasts only while the dialog is enabled. `OnDisable` must bind the same object and
// method, as that pair identifies the listener to remove.
void ChampionshipCarSelectionDialogController::OnEnable() {
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS",
                                   Events::EventHandler::Bind(this, &ChampionshipCarSelectionDialogController::OnCloseAllDialogs));
}

void ChampionshipCarSelectionDialogController::OnDisable() {
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS",
                                      Events::EventHandler::Bind(this, &ChampionshipCarSelectionDialogController::OnCloseAllDialogs));
}

void ChampionshipCarSelectionDialogController::OnCloseAllDialogs(Events::Event&) { Close(false); }

// The event is copied, so the caller's record need not live on. It must be in place before
// `FilterCars`, which reads it; that call is virtual and builds the extended form's panels where
// the dialog is one.
void ChampionshipCarSelectionDialogController::Initialize(const ChampionshipConfig& event) {
    config = event;
    hasConfig = true;
    FilterCars();
}

// A null parent is accepted, so callers can pass an unchecked `Get()`.
void ChampionshipCarSelectionDialogController::ClearChildren(engine::GameObject* parent) {
    if (!parent) return;
    for (engine::GameObject* child : parent->children()) {
        // Gone at once for the lists that follow, though destroyed at the frame's end.
        child->SetActive(false);
        engine::Engine::Current().Destroy(*child);
    }
}

// Null when the template cannot be made or carries no item component; callers then leave that car
// out. The click handler keeps a handle to the dialog, so an item that outlives it clicks into
// nothing.
ChampionshipCarItemController* ChampionshipCarSelectionDialogController::MakeItem(
    engine::GameObject& parent, const std::shared_ptr<DataModel::CarData>& car) {
    engine::GameObject* object = ResourcesManager::InstantiateTemplate(&parent, ChampionshipCarItemController::kTemplatePath);
    auto* item = object ? object->GetComponent<ChampionshipCarItemController>() : nullptr;
    if (!item) return nullptr;
    item->Initialize(car, false);
    const auto self = GetHandle<ChampionshipCarSelectionDialogController>();
    item->clickHandler = [self](ChampionshipCarItemController& clicked) {
        if (self) self->OnCarClickHandler(clicked);
    };
    return item;
}

// Rebuilds the whole list in one go: old items out, one item per offered car, then selection,
// scroll position, alert and buttons. Without configs or a profile no car is offered, which ends
// in the alert like an empty result.
void ChampionshipCarSelectionDialogController::FilterCars() {
    items.clear();
    const auto& configs = GlobalData::Configurations;
    const auto& user = GlobalData::UserProfile;
    std::vector<EntryChainRules::OfferedCar> cars;
    if (configs && user) cars = EntryChainRules::ListOrder(*configs, config, *user);
    engine::GameObject* parent = itemParent.Get();
    ClearChildren(parent);
    if (parent)
        for (const auto& offered : cars)
            if (auto* item = MakeItem(*parent, offered.car)) items.push_back(item->GetHandle<ChampionshipCarItemController>());
    // An index into `cars`; a negative value means nothing to select and is ruled out before the
    // unsigned comparison.
    const int selected = EntryChainRules::ListSelection(cars);
    if (selected >= 0 && static_cast<std::size_t>(selected) < items.size())
        if (auto* item = items[static_cast<std::size_t>(selected)].Get()) item->Select();
    // The share of the list above the selected item: index 3 of 12 gives 0.25, index 0 gives 0.
    // The test for an empty list also prevents a division by zero.
    const float position = selected >= 0 && !items.empty() ? static_cast<float>(selected) / static_cast<float>(items.size()) : 0;
    StartRoutine(Extensions::ScrollToPositionNextFrame(scrollView, position));
    if (auto* object = alert.Get()) object->SetActive(items.empty());
    // Has to follow `Select`, because the buttons are chosen from the shared selection.
    UpdateButtons();
}

// At most one button shows. With items but no selection, `owned` is false and find-car appears;
// with no items both are hidden.
void ChampionshipCarSelectionDialogController::ShowNextOrFindCar(bool anyItem) {
    const ChampionshipCarItemController* selected = ChampionshipCarItemController::selectedCurrent.Get();
    const bool owned = selected && selected->IsOwned();
    if (auto* next = nextButton.Get()) next->SetActive(anyItem && owned);
    if (auto* find = findCarButton.Get()) find->SetActive(anyItem && !owned);
}

void ChampionshipCarSelectionDialogController::UpdateButtons() {
    bool any = false;
    // A handle counts only while its item exists, so a list of destroyed items is treated as
    // empty.
    for (const auto& item : items) any = any || item;
    ShowNextOrFindCar(any);
}

// Selecting comes first: `UpdateButtons` reads the selection from the shared handle.
void ChampionshipCarSelectionDialogController::OnCarClickHandler(ChampionshipCarItemController& item) {
    item.Select();
    UpdateButtons();
}

// Ownership is checked again at the click, as the profile may have changed since the buttons were
// set. This dialog stays open beneath the preparation, whose race start closes it if it is the
// list form.
void ChampionshipCarSelectionDialogController::OnClickNext() {
    ChampionshipCarItemController* selected = ChampionshipCarItemController::selectedCurrent.Get();
    if (!selected || !selected->carData || !selected->IsOwned()) return;
    if (!UiController::IsInstantiated()) return;
    if (auto* prepare = UiController::Instance()->ShowDialog<ChampionshipCarPrepareDialogController>(
            DialogNameConstants::CHAMPIONSHIP_CAR_PREPARE))
        prepare->Initialize(config, selected->carData);
}

// Needs no owned car, unlike `OnClickNext`. Without a selection or a model, the garage is opened
// with an empty string.
void ChampionshipCarSelectionDialogController::OnClickFindCar() {
    const ChampionshipCarItemController* selected = ChampionshipCarItemController::selectedCurrent.Get();
    std::string model = selected && selected->carData ? selected->carData->Model.value_or("") : "";
    // On the shared runner: the dialog closes on the way.
    RoutineUtils::Start(ChampionshipCarSelection::ToGarage(std::move(model)));
}

// The event also reaches this dialog's own listener, which closes it with false.
void ChampionshipCarSelectionDialogController::OnClickToMap() { EventManager::DispatchEvent("CLOSE_ALL_DIALOGS"); }
