/** @file time_slots_tasks_cars_selection_dialog_controller.h The dialog "TimeSlotsTasksCarsSelection": the cars that fill one time-slot task's slots. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "campaign/contract_car_item_context.h"
#include "config/task_records.h"
#include "engine/asset.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/view_model.h"
#include "garage/state/car_context.h"
#include "profile/economy_data.h"
#include "ui/dialog_controller.h"

// Pairs the view model of the slot dialog with the controller that fills it. The controller keeps
// the player's choice in `cars` and derives the context's two lists from it, so a change belongs
// in `cars` and not in those lists. Both classes point at the same record without owning it, and
// it must stay in place while the dialog is open.
class TimeSlotsTasksCarsSelectionDialogContext : public engine::ui::ViewModel {
public:
    std::vector<std::shared_ptr<CarContext>> Cars;
    // These lists own the contexts; the drawn buttons hold only weak references to them.
    std::vector<std::shared_ptr<ContractCarItemContext>> SlotsCars;
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> Icon{this, "Icon"};
    engine::ui::ObservableProperty<std::string> Title{this, "Title"};
    engine::ui::ObservableProperty<std::string> RequiredText{this, "RequiredText"};
    engine::ui::ObservableProperty<bool> IsShowStartButton{this, "IsShowStartButton", false};

    void SetSource(DataModel::TimeSlotsTasksData* record, const TimeSlotsTasksConfig* row) {
        source = record;
        config = row;
    }
    void Update();

    DataModel::TimeSlotsTasksData* source = nullptr;
    // May be null even when `source` is set.
    const TimeSlotsTasksConfig* config = nullptr;
};

class TimeSlotsTasksCarsSelectionDialogController : public DialogController {
public:
    std::shared_ptr<TimeSlotsTasksCarsSelectionDialogContext> context;
    DataModel::TimeSlotsTasksData* source = nullptr;
    /// The working slots: a car id or empty, the filled ones first.
    std::vector<std::string> cars;
    engine::Handle<engine::GameObject> carsParent, slotsParent;

    // Accepts a null record, which gives a dialog without slots.
    void Initialize(DataModel::TimeSlotsTasksData* record);
    void UpdateTimeTasksCarList();
    void UpdateCarList();
    void OnCarSelected(CarContext& car);
    void OnCarDeselected(ContractCarItemContext& tile);
    void OnClickStart();
    void UpdateContext();

protected:
    void Update() override;

private:
    // Rebuilds and redraws everything from `cars`; call it after each change there.
    void Refresh();
};
