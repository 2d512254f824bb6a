/** @file time_tasks_cars_selection_dialog_controller.cpp The pick list, the chosen tiles and the start of a time task. */
#include "campaign/tasks/time_tasks_cars_selection_dialog_controller.h"

#include <algorithm>
#include <stdexcept>

#include "campaign/tasks/task_car_buttons.h"
#include "campaign/tasks/time_tasks_rules.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/configurations_extensions_queries.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "economy/dialog_back_key.h"
#include "engine/ui/data_binding.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "state/global_data.h"

// Lets the player pick cars for one time task and starts that task. The working choice is the
// controller's `cars`, a copy of the record's list, and the record is written only in
// OnClickStart, so closing in another way leaves it as it was. Selecting or deselecting a car
// edits the copy and calls Refresh, which rebuilds the chosen tiles, the pick list, the context's
// totals and then the view. The totals are summed from the chosen tiles, so those must be built
// before the context is updated.
void TimeTasksCarsSelectionDialogContext::Update() {
    if (!source) return;
    if (const auto* c = GlobalData::Configurations.get()) {
        auto it = c->Resources_dic.find(source->ResourceId.value_or(""));
        if (it != c->Resources_dic.end() && !it->second->image.empty())
            Icon = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {it->second->image});
    }
    // Stored first, because the text and the button flag below read it back: chosen cars worth 30
    // against a required 50 give "30/50" and no start button.
    CogCars = GetCarsCOG();
    CogRequired = source->RequiredCog;
    RequiredText = std::to_string(CogCars.Get()) + "/" + std::to_string(CogRequired.Get());
    // The second test matters when the requirement is 0: with nothing chosen the button still
    // stays hidden.
    IsShowStartButton = CogCars >= CogRequired && CogCars >= 1;
}

// Reads each rating back from the tile's text, so a text with no leading number counts as 0. Tiles
// whose IsBusy is false add nothing.
int TimeTasksCarsSelectionDialogContext::GetCarsCOG() const {
    int sum = 0;
    for (const auto& tile : TimeTasksCars)
        if (tile->IsBusy) sum += std::atoi(tile->Cog.Get().c_str());
    return sum;
}

void TimeTasksCarsSelectionDialogController::Initialize(DataModel::TimeTasksData* record) {
    source = record;
    cars = record ? record->Cars : std::vector<std::string>{};
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<TimeTasksCarsSelectionDialogContext>();
    // Refresh uses the context without testing it, so a dialog that has none must stop here.
    if (!context) {
        Console::Error("[TimeTasksCarsSelectionDialogController] the dialog's template carries no TimeTasksCarsSelectionDialogContext");
        return;
    }
    context->SetSource(record);
    Refresh();
}

void TimeTasksCarsSelectionDialogController::Refresh() {
    UpdateTimeTasksCarList();
    UpdateCarList();
    context->Update();
    Draw();
}

void TimeTasksCarsSelectionDialogController::UpdateTimeTasksCarList() {
    if (!context) return;
    context->TimeTasksCars.clear();
    auto ids = cars;
    // Adds one blank id after the chosen ones, so two chosen cars ask for three tiles. `ids` is a
    // copy: the blank never gets into `cars`, which is what the start stores.
    ids.emplace_back();
    for (const auto& id : ids) {
        try {
            auto tile = std::make_shared<ContractCarItemContext>(id);
            // The listener holds a handle and tests it before the call, so a click that arrives
            // after the dialog is gone does nothing.
            const auto self = GetHandle<TimeTasksCarsSelectionDialogController>();
            tile->clicked.AddListener([self](ContractCarItemContext& t) {
                if (self) self->OnCarDeselected(t);
            });
            context->TimeTasksCars.push_back(tile);
        } catch (const ContractCarItemError&) {
            // The tile has shown its error; the others are still made.
        }
    }
}

void TimeTasksCarsSelectionDialogController::UpdateCarList() {
    if (!context) return;
    // Passes the cars held by the other time tasks and, separately, the current choice. This
    // task's own id is left out of the busy set, so cars already stored in its record do not count
    // as taken.
    context->Cars = TaskCarButtons::PickList(TimeTasksRules::BusyTimeTaskCars(source ? source->ResourceId.value_or("") : ""), cars);
}

void TimeTasksCarsSelectionDialogController::OnCarSelected(CarContext& car) {
    if (!car.IsClaimed || car.Locked) return;
    const auto data = car.GetCarData();
    if (!data) return;
    cars.push_back(data->Id);
    Refresh();
}

void TimeTasksCarsSelectionDialogController::OnCarDeselected(ContractCarItemContext& tile) {
    if (!tile.IsBusy) return;
    const std::string id = tile.carId;
    // Removes one entry at most; an id that is no longer in the choice still leads to a rebuild of
    // both lists.
    auto it = std::find(cars.begin(), cars.end(), id);
    if (it != cars.end()) cars.erase(it);
    Refresh();
}

void TimeTasksCarsSelectionDialogController::OnClickStart() {
    // A rating equal to the requirement is enough: with 50 required, 50 starts the task, while 49
    // closes the dialog with false and leaves the record untouched.
    if (!context || !source || context->CogCars < context->CogRequired) {
        Close(false);
        return;
    }
    // The cars and the start time belong together: a record with cars counts as started, and its
    // countdown runs from Updated. Both are set before the save is requested.
    source->Cars = cars;
    source->Updated = GameDateTime::UtcNow();
    EventManager::DispatchEvent("SAVE_GAME");
    Close(true);
}

void TimeTasksCarsSelectionDialogController::UpdateContext() {
    if (context) context->Update();
}

void TimeTasksCarsSelectionDialogController::Update() {
    if (IsOpened() && DialogBackKey::Pressed(*this)) Close(false);
}

void TimeTasksCarsSelectionDialogController::Draw() {
    const auto self = GetHandle<TimeTasksCarsSelectionDialogController>();
    TaskCarButtons::DrawPickList(carsParent.Get(), context->Cars, [self](CarContext& car) {
        if (self) self->OnCarSelected(car);
    });
    TaskCarButtons::DrawTiles(chosenParent.Get(), context->TimeTasksCars);
}
