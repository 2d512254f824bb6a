/** @file time_slots_tasks_item_context.h One time-slot task as its item shows it, and the item's buttons. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "campaign/contract_car_item_context.h"
#include "config/task_records.h"
#include "engine/asset.h"
#include "campaign/tasks/task_item_context.h"
#include "campaign/tasks/task_item_controller.h"
#include "campaign/tasks/time_slots_tasks_cars_selection_dialog_controller.h"
#include "engine/ui/view_model.h"
#include "profile/economy_data.h"
#include "ui/dialog_name_constants.h"

class TimeSlotsTasksItemContext : public TaskItemContext {
public:
    /// The record must have its configuration row.
    explicit TimeSlotsTasksItemContext(std::string id);

    engine::ui::ObservableProperty<bool> IsActiveTimer{this, "IsActiveTimer", false};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> ImagePrize{this, "ImagePrize"};
    std::vector<std::shared_ptr<ContractCarItemContext>> SlotsCars;

    void Update();
    void UpdateSlots();
    void UpdateStatus();
    void UpdateButtons();
    void UpdateTimer();
    bool GetCanStartWithCurrentCars() const;
    DataModel::TimeSlotsTasksData* GetSource() const;
    const TimeSlotsTasksConfig* GetConfig() const;
    void GetNewTask();
    /// Draws one prize and pays it, then renews the task or hides the item.
    void Claim();

private:
    /// A start later than the game clock is moved to now, logged and saved.
    void SettleStart(DataModel::TimeSlotsTasksData& source) const;

    std::string id_;
};

class TimeSlotsTasksItemController : public TaskItemController<TimeSlotsTasksItemContext, TimeSlotsTasksCarsSelectionDialogController> {
public:
    TimeSlotsTasksItemController() : TaskItemController(DialogNameConstants::TIME_SLOTS_TASKS_CARS_SELECTION) {}
};
