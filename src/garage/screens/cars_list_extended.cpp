/** @file cars_list_extended.cpp Selecting a car in the extended list and acting on it. */
#include "garage/screens/cars_list_extended.h"

#include <algorithm>

#include "core/event_manager.h"
#include "engine/engine.h"
#include "garage/panels/tech_info_panel.h"
#include "garage/screens/car_item_elements.h"
#include "garage/screens/car_stars_upgrade_info_dialog_controller.h"
#include "garage/screens/cars_list_controller.h"
#include "garage/screens/styling_screen_opener.h"
#include "garage/state/car_context_manager.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "ui/screen_controller.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

// Keeps one selected model and refreshes what depends on it: the tile frames, the technical panel
// and the action buttons. ApplySelectedCarModel picks the model for a filter, SelectCar changes it
// on a tile press, and Selected turns it back into a car of the current list when one is needed.
// The Stars, Upgrade and Style handlers first store the selection as the profile's active car. The
// shared navigating_ flag marks a running navigation and is cleared at the end of the upgrade and
// styling routines.
void Show(const engine::Handle<engine::GameObject>& object, bool on) {
    if (auto* o = object.Get()) o->SetActive(on);
}

}  // namespace

void CarsListExtended::Awake() {
    // Bound through the base pointer because the handler is a CarsList method; OnDestroy passes
    // the same pair to remove it.
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS", Events::EventHandler::Bind(static_cast<CarsList*>(this), &CarsList::OnCloseAllDialog));
    if (CarContextManager* manager = CarContextManager::InstanceIfAny()) {
        manager->isNeedUpdate = true;
        manager->UpdatePropertiesAllCars();
    }
}

void CarsListExtended::OnDestroy() {
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS", Events::EventHandler::Bind(static_cast<CarsList*>(this), &CarsList::OnCloseAllDialog));
}

void CarsListExtended::OnEnable() {
    EventManager::AddEventListener("CAR_TECH_UPDATED", Events::EventHandler::Bind(this, &CarsListExtended::OnCarTechUpdated));
}

void CarsListExtended::OnDisable() {
    EventManager::RemoveEventListener("CAR_TECH_UPDATED", Events::EventHandler::Bind(this, &CarsListExtended::OnCarTechUpdated));
}

std::shared_ptr<CarContextGlobal> CarsListExtended::Selected() const {
    if (selectedCarModel.empty()) return nullptr;
    // Looked up afresh on each call. A model that is no longer in cars gives null, so callers
    // treat it like an empty selection.
    const auto it = std::find_if(cars.begin(), cars.end(), [&](const auto& c) { return c && c->Source.id == selectedCarModel; });
    return it == cars.end() ? nullptr : *it;
}

// With filter 0 the dialog's own model is selected if it is listed, otherwise nothing. With filter
// 2 that model is kept only if it belongs to the second configured class; failing that, the first
// listed car of the class is taken, and a class without cars leaves the selection empty. A
// positive filter with no matching class also selects nothing.
void CarsListExtended::ApplySelectedCarModel(int filter) {
    selectedCarModel.clear();
    const CarsListController* controller = carsListController.Get();
    const std::string wanted = controller ? controller->CarModel : "";
    auto find = [&](auto predicate) -> std::shared_ptr<CarContextGlobal> {
        const auto it = std::find_if(cars.begin(), cars.end(), [&](const auto& c) { return c && predicate(*c); });
        return it == cars.end() ? nullptr : *it;
    };
    std::shared_ptr<CarContextGlobal> selection;
    const CarClassConfig* only = filter < 1 ? nullptr : FilterClass(filter);
    if (!only) {
        if (filter < 1) selection = find([&](const CarContextGlobal& c) { return c.Source.id == wanted; });
    } else {
        selection = find([&](const CarContextGlobal& c) { return c.Source.id == wanted && c.Source.carClass == only->id; });
        if (!selection) selection = find([&](const CarContextGlobal& c) { return c.Source.carClass == only->id; });
    }
    if (selection) selectedCarModel = selection->Source.id;
    // Runs for an empty model too, so the panel and the buttons also follow a cleared selection.
    if (auto* panel = techInfoPanel.Get()) panel->UpdateContext(selectedCarModel);
    UpdateButtons();
}

bool CarsListExtended::CheckSelected(const std::string& model) { return model == selectedCarModel; }

bool CarsListExtended::CheckActiveCar(const std::string& model) {
    const CarsListController* controller = carsListController.Get();
    return controller && model == controller->CarModel;
}

void CarsListExtended::OnCarSelected(const std::shared_ptr<CarContextGlobal>& car) {
    if (car) SelectCar(car->Source.id);
}

void CarsListExtended::SelectCar(const std::string& model) {
    // The old frame is cleared only when the model changes. Pressing the selected tile again still
    // refreshes the panel and the buttons.
    if (!selectedCarModel.empty() && selectedCarModel != model)
        if (CarItemElements* previous = TileOf(selectedCarModel)) previous->IsSelected(false);
    selectedCarModel = model;
    if (CarItemElements* tile = TileOf(model)) tile->IsSelected(true);
    if (auto* panel = techInfoPanel.Get()) panel->UpdateContext(model);
    UpdateButtons();
}

void CarsListExtended::UpdateButtons() {
    const auto car = Selected();
    const bool owned = car && car->IsClaimed;
    Show(aciveButtons, owned);
    Show(disableButtons, !owned);
    // The markers below keep their last state for a car that is not owned; they sit inside the
    // block that was just hidden.
    if (!owned) return;
    const auto& user = GlobalData::UserProfile;
    const int have = user ? UserProfileExtensions::GetResource(*user, car->Source.blueprintId) : 0;
    const auto record = car->GetCarData();
    // With 3 stars of at most 5 and 40 blueprints where 40 are needed, a star is ready. At 5 stars
    // it is not, however many blueprints are held. A missing car record also counts as not ready.
    const bool starReady = record && record->Stars < car->Source.starsMax && have >= car->BlueprintsNeed;
    Show(blueprintsActiveMarker, starReady);
    Show(blueprintsDisableMarker, !starReady);
    // Two upgrades, one better card and no new card give 3, which lights the marker and is its
    // number.
    const int count = car->CanTechUpgradeCount + car->CanTechInstallBetterCount + car->CanTechInstallNewCount;
    Show(cardsActiveMarker, count > 0);
    Show(cardsDisableMarker, count < 1);
    if (auto* text = cardsMarkerCounter.Get()) text->text = std::to_string(count);
}

void CarsListExtended::OnClickCarSelect() {
    if (selectedCarModel.empty() || navigating_) return;
    // Stops the list's running routines first, so that only the one started below goes on.
    StopAllRoutines();
    navigating_ = true;
    const std::string model = selectedCarModel;
    // The lambda captures nothing and takes the list and the model as parameters. Parameters are
    // kept in the coroutine frame, whereas captures would be lost with the temporary lambda at the
    // first suspension.
    StartRoutine([](CarsListExtended* self, std::string m) -> engine::Routine {
        co_yield self->ShowMap(m);
        // Sent only once ShowMap has finished, because this list itself listens to the event.
        EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
    }(this, model));
}

void CarsListExtended::MakeSelectedActive() {
    const auto& user = GlobalData::UserProfile;
    if (!user || !user->UserProfileData || selectedCarModel.empty()) return;
    // Written before the events go out, so a listener that reads the profile already finds the new
    // model.
    user->UserProfileData->ActiveCarModel = selectedCarModel;
    EventManager::DispatchEvent("ACTIVE_CAR_MODEL_CHANGED");
    EventManager::DispatchEvent("SAVE_GAME");
}

void CarsListExtended::OnClickStarsUpgrade() {
    const auto car = Selected();
    if (!car || !car->IsClaimed) return;
    MakeSelectedActive();
    // Opened without a model, the star dialog takes the active car.
    CarStarsUpgradeInfoDialogController::Open(std::nullopt);
}

void CarsListExtended::OnClickCarUpgrade() {
    const auto car = Selected();
    if (!car || !car->IsClaimed) return;
    MakeSelectedActive();
    Navigate(UpgradeRoutine());
}

void CarsListExtended::OnClickCarStyling() {
    const auto car = Selected();
    if (!car || !car->IsClaimed) return;
    MakeSelectedActive();
    Navigate(StylingRoutine());
}

void CarsListExtended::OnClickShowcase() {
    if (const auto car = Selected()) Navigate(ShowShowcase(car->Source));
}

engine::Routine CarsListExtended::UpgradeRoutine() {
    if (SplashScreenController* splash = SplashScreenController::InstanceIfAny())
        co_yield splash->ShowByType(SplashScreenType::DEFAULT);
    UiController* ui = UiController::InstanceIfAny();
    // An upgrade screen that is already current is closed first, so the call below does not meet
    // an open one of the same type.
    if (ScreenController* current = ui ? ui->GetCurrentScreen() : nullptr; current && current->Type == ScreenType::CarUpgradeCards)
        ui->CloseScreen(current, false);
    if (ui) ui->ShowScreen(ScreenType::CarUpgradeCards, {}, false);
    // Reached without a UiController as well; if the flag stayed set, Navigate would ignore later
    // presses.
    navigating_ = false;
}

engine::Routine CarsListExtended::StylingRoutine() {
    const auto car = Selected();
    co_yield StylingScreenOpener::Open(car ? car->GetCarData() : nullptr);
    navigating_ = false;
}

void CarsListExtended::OnCarTechUpdated(Events::Event&) {
    if (auto* panel = techInfoPanel.Get()) panel->UpdateContext(selectedCarModel);
    UpdateButtons();
    const auto car = Selected();
    // Only the selected tile is refilled. Without a selection or a tile, the update ends with the
    // panel and the buttons.
    if (CarItemElements* tile = TileOf(selectedCarModel); tile && car) {
        car->ApplyPropertiesToItem(*tile);
        car->ApplyCarImage(*tile);
    }
}
