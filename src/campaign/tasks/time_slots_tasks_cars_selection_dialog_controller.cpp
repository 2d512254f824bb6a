/** @file time_slots_tasks_cars_selection_dialog_controller.cpp Picking into the first empty slot, unpicking that moves the rest up, and the start. */
#include "campaign/tasks/time_slots_tasks_cars_selection_dialog_controller.h"

#include <algorithm>

#include "campaign/tasks/task_car_buttons.h"
#include "campaign/tasks/time_tasks_rules.h"
#include "config/configurations.h"
#include "config/resource_constants.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "economy/dialog_back_key.h"
#include "engine/ui/data_binding.h"
#include "profile/game_date_time.h"
#include "profile/user_profile_extensions_progress.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

// Runs the dialog that puts cars into the slots of one time-slot task. The controller edits
// `cars`, a working copy of the record's slots, and after each pick or unpick Refresh rebuilds the
// tiles, the pick list and the start button from it. The record itself is written only in
// OnClickStart, so closing the dialog any other way leaves the task as it was. Initialize must
// come first, because it makes the copy and finds the context that Refresh uses.
void TimeSlotsTasksCarsSelectionDialogContext::Update() {
    if (!source) return;
    if (config) Icon = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {config->image});
    Title = LocalizationManager::Get("time_slots_tasks_select_cars_title");
    const auto filled = std::count_if(SlotsCars.begin(), SlotsCars.end(), [](const auto& t) { return t->IsBusy.Get(); });
    IsShowStartButton = static_cast<std::size_t>(filled) >= (source->Cars ? source->Cars->size() : 0);
}

void TimeSlotsTasksCarsSelectionDialogController::Initialize(DataModel::TimeSlotsTasksData* record) {
    source = record;
    cars = record && record->Cars ? *record->Cars : std::vector<std::string>{};
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<TimeSlotsTasksCarsSelectionDialogContext>();
    if (!context) {
        Console::Error("[TimeSlotsTasksCarsSelectionDialogController] the dialog's template carries no TimeSlotsTasksCarsSelectionDialogContext");
        return;
    }
    // Without a matching row this stays null; the slots still work and only the icon is not
    // loaded.
    const TimeSlotsTasksConfig* row = nullptr;
    if (const auto* c = GlobalData::Configurations.get(); c && record)
        for (const auto& r : c->TimeSlotsTasks)
            if (record->Id == r.id) row = &r;
    context->SetSource(record, row);
    Refresh();
}

// The order counts: the tiles must be rebuilt before the context's Update counts the busy ones,
// and both lists before they are drawn. Needs a non-null `context`.
void TimeSlotsTasksCarsSelectionDialogController::Refresh() {
    UpdateTimeTasksCarList();
    UpdateCarList();
    context->Update();
    const auto self = GetHandle<TimeSlotsTasksCarsSelectionDialogController>();
    TaskCarButtons::DrawPickList(carsParent.Get(), context->Cars, [self](CarContext& car) {
        if (self) self->OnCarSelected(car);
    });
    TaskCarButtons::DrawTiles(slotsParent.Get(), context->SlotsCars);
}

void TimeSlotsTasksCarsSelectionDialogController::UpdateTimeTasksCarList() {
    if (!context) return;
    context->SlotsCars.clear();
    const auto self = GetHandle<TimeSlotsTasksCarsSelectionDialogController>();
    for (const auto& id : cars) {
        try {
            auto tile = std::make_shared<ContractCarItemContext>(id);
            tile->IsShowCog = false;
            tile->clicked.AddListener([self](ContractCarItemContext& t) {
                if (self) self->OnCarDeselected(t);
            });
            context->SlotsCars.push_back(tile);
        } catch (const ContractCarItemError&) {
            // The tile has shown its error; the other slots are still made.
        }
    }
}

void TimeSlotsTasksCarsSelectionDialogController::UpdateCarList() {
    if (!context) return;
    // The working slots are passed as well, because the record does not list newly picked cars
    // until the start.
    context->Cars = TaskCarButtons::PickList(TimeTasksRules::BusySlotTaskCars(source ? source->Id.value_or("") : ""), cars);
}

void TimeSlotsTasksCarsSelectionDialogController::OnCarSelected(CarContext& car) {
    // Filled slots come first, so a filled last slot means there is no room. An empty last slot
    // also guarantees that the search below finds one: with {"a", "", ""} the new car goes to the
    // second place.
    if (!car.IsClaimed || car.Locked || cars.empty() || !cars.back().empty()) return;
    const auto data = car.GetCarData();
    if (!data) return;
    *std::find(cars.begin(), cars.end(), std::string()) = data->Id;
    Refresh();
}

void TimeSlotsTasksCarsSelectionDialogController::OnCarDeselected(ContractCarItemContext& tile) {
    if (!tile.IsBusy) return;
    const std::string id = tile.carId;
    auto it = std::find(cars.begin(), cars.end(), id);
    if (it == cars.end()) return;
    // Erasing moves later cars up, and the empty entry added at the end keeps the slot count:
    // unpicking "a" from {"a", "b", ""} gives {"b", "", ""}.
    cars.erase(it);
    cars.emplace_back();
    Refresh();
}

void TimeSlotsTasksCarsSelectionDialogController::OnClickStart() {
    const auto filled = std::count_if(cars.begin(), cars.end(), [](const auto& id) { return !id.empty(); });
    // With a slot still empty the dialog closes as cancelled and the record is not touched.
    if (!source || static_cast<std::size_t>(filled) < (source->Cars ? source->Cars->size() : 0)) {
        Close(false);
        return;
    }
    // A filled first slot marks the task as started and `Updated` is where its countdown begins,
    // so both are set before the save is requested.
    source->Cars = cars;
    source->Updated = GameDateTime::UtcNow();
    if (auto* p = GlobalData::Profile())
        UserProfileExtensions::UpdateAchievementsDeltaProgress(*p, DataModel::Constants::MissionsIdsConstants::TIME_TASKS, 1);
    EventManager::DispatchEvent("SAVE_GAME");
    // The result true makes the item's controller update its context, which switches the item to
    // the countdown.
    Close(true);
}

void TimeSlotsTasksCarsSelectionDialogController::UpdateContext() {
    if (context) context->Update();
}

void TimeSlotsTasksCarsSelectionDialogController::Update() {
    // The back key cancels just like the Close button.
    if (IsOpened() && DialogBackKey::Pressed(*this)) Close(false);
}
