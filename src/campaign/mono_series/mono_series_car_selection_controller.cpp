/** @file mono_series_car_selection_controller.cpp The car selection's order, its items and the ways on. */
#include "campaign/mono_series/mono_series_car_selection_controller.h"

#include <algorithm>

#include "campaign/mono_series/mono_series_car_item_controller.h"
#include "campaign/mono_series/mono_series_dialog_controller.h"
#include "core/event_manager.h"
#include "core/extensions.h"
#include "core/resources_manager.h"
#include "core/routine_utils.h"
#include "engine/engine.h"
#include "engine/ui/rect_transform.h"
#include "garage/state/car_context_global.h"
#include "garage/state/car_context_manager.h"
#include "profile/profile_data.h"
#include "state/global_data.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/screen_controller.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

// Builds a scrolling list of cars and routes the clicks on it. Start runs BuildList, which takes
// its order from SortedCars, creates the items in batches and gives each a handler leading to
// OnCarClickHandler. An owned car becomes the active car through OnClickSelect, while another car
// leads to its garage page. Other dialogs and the map learn of the choice through events, so the
// profile has to be changed before these are dispatched.
engine::Routine ToMap() {
    if (auto* splash = SplashScreenController::InstanceIfAny()) co_yield splash->ShowByType(SplashScreenType::BLACK);
    if (auto* ui = UiController::InstanceIfAny()) ui->ShowScreen(ScreenType::Map, {}, false);
    EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
}

}  // namespace

std::vector<std::shared_ptr<CarContextGlobal>> MonoSeriesCarSelectionController::SortedCars() {
    std::vector<std::shared_ptr<CarContextGlobal>> owned, others;
    if (!CarContextManager::IsInstantiated()) return owned;
    auto* manager = CarContextManager::Instance();
    // The manager's list is rebuilt when it is empty or its size no longer matches the number of
    // cars that should be listed.
    if (manager->cars.empty() || manager->cars.size() != CarContextManager::CountListedCars()) manager->CreateListCars();
    manager->isNeedUpdate = true;
    // The refresh comes before the sorting because both sorts read values of the car contexts.
    manager->UpdatePropertiesAllCars();
    for (const auto& car : manager->cars)
        if (car) (car->IsClaimed ? owned : others).push_back(car);
    // Equal cars keep the manager's order: owned cars with 3, 7 and 3 won stages come out as 7, 3,
    // 3, with the two threes in their former sequence.
    std::stable_sort(owned.begin(), owned.end(),
                     [](const auto& a, const auto& b) { return a->MonoSeriesComplete > b->MonoSeriesComplete; });
    std::stable_sort(others.begin(), others.end(), [](const auto& a, const auto& b) { return a->Cog() < b->Cog(); });
    owned.insert(owned.end(), others.begin(), others.end());
    return owned;
}

void MonoSeriesCarSelectionController::OnEnable() {
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS", Events::EventHandler::Bind(this, &MonoSeriesCarSelectionController::OnCloseAllDialogs));
}

void MonoSeriesCarSelectionController::OnDisable() {
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS", Events::EventHandler::Bind(this, &MonoSeriesCarSelectionController::OnCloseAllDialogs));
}

void MonoSeriesCarSelectionController::OnCloseAllDialogs(Events::Event&) { Close(false); }

void MonoSeriesCarSelectionController::Start() { StartRoutine(BuildList()); }

engine::Routine MonoSeriesCarSelectionController::BuildList() {
    engine::GameObject* content = itemsParent.Get();
    if (!content) co_return;
    for (engine::GameObject* child : content->children()) {
        // Hiding first keeps an old item out of sight even if its destruction is carried out
        // later.
        child->SetActive(false);
        engine::Engine::Current().Destroy(*child);
    }
    // The vector holds shared pointers, so the contexts stay alive across the waits below.
    // SortedCars has dropped null entries, which is why the loop dereferences without a check.
    const auto cars = SortedCars();
    std::vector<MonoSeriesCarItemController*> items;
    // The handlers capture a handle and not the raw pointer, so a click arriving after this dialog
    // is gone does nothing.
    const auto self = GetHandle<MonoSeriesCarSelectionController>();
    for (const auto& car : cars) {
        auto* item = ResourcesManager::InstantiateTemplate<MonoSeriesCarItemController>(content, itemTemplate);
        if (!item) continue;
        item->gameObject().SetName(car->Model);
        // The size is read before the push, so the first item sits at 0 and the third at -200. An
        // item that could not be created leaves no gap.
        if (auto* rect = item->gameObject().GetComponent<engine::ui::RectTransform>())
            rect->SetAnchoredPosition({rect->anchoredPosition().x, -kItemHeight * static_cast<float>(items.size())});
        item->Initialize(*car);
        item->clickHandler = [self](MonoSeriesCarItemController& clicked) {
            if (self) self->OnCarClickHandler(clicked);
        };
        items.push_back(item);
        // Waits a frame after the 50th, 100th and so on, which spreads a long list over several
        // frames.
        if (items.size() % kItemsPerFrame == 0) co_yield nullptr;
    }
    // The scroll aims at the first car below 100 percent: index 2 of 8 items gives 0.25. If every
    // car is finished or the list is empty, it stays at the start.
    const auto unfinished = std::find_if(items.begin(), items.end(), [](const auto* item) { return item->percents < 100; });
    scrollTarget = unfinished == items.end() || items.empty()
                       ? 0.0f
                       : static_cast<float>(unfinished - items.begin()) / static_cast<float>(items.size());
    co_yield Extensions::ScrollToPositionNextFrame(scroller, scrollTarget);
}

void MonoSeriesCarSelectionController::OnCarClickHandler(MonoSeriesCarItemController& item) {
    // Selection comes first because OnClickSelect reads the car from selectedCurrent.
    item.Select();
    if (item.isClaimed) {
        OnClickSelect();
        return;
    }
    // The garage routine ends this dialog, so it runs on the shared runner.
    RoutineUtils::Start(MonoSeriesGarage::Open(item.Model()));
}

void MonoSeriesCarSelectionController::OnClickSelect() {
    auto* selected = MonoSeriesCarItemController::selectedCurrent.Get();
    const std::string model = selected ? selected->Model() : std::string();
    DataModel::ProfileData* p = GlobalData::Profile();
    if (model.empty() || !p) return;
    // Set before the events, since an open ladder dialog looks up the active car again on
    // "ACTIVE_CAR_MODEL_CHANGED".
    p->ActiveCarModel = model;
    EventManager::DispatchEvent("MAP_DISABLE_EVENT_CAR_MODEL_CHANGED");
    EventManager::DispatchEvent("ACTIVE_CAR_MODEL_CHANGED");
    EventManager::DispatchEvent("SAVE_GAME");
    // A ladder dialog that opened this one has been told of the new car by the event, so a new
    // dialog is needed only when there is none.
    if (!monoSeriesDialog)
        if (auto* ui = UiController::InstanceIfAny()) ui->ShowDialog(DialogNameConstants::MONO_SERIES);
    Close(true);
}

void MonoSeriesCarSelectionController::OnClickToMap() {
    auto* ui = UiController::InstanceIfAny();
    ScreenController* top = ui ? ui->GetCurrentScreen() : nullptr;
    // A missing UI controller or screen counts as not being on the map. ToMap then runs on the
    // shared runner, because its closing event ends this dialog.
    if (!top || top->Type != ScreenType::Map) {
        RoutineUtils::Start(ToMap());
        return;
    }
    EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
    // Reverses the disable event from OnClickSelect, and goes out before the car change so that
    // the map can react to it.
    EventManager::DispatchEvent("MAP_ENABLE_EVENT_CAR_MODEL_CHANGED");
    EventManager::DispatchEvent("ACTIVE_CAR_MODEL_CHANGED");
}
