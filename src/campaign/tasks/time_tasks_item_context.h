/** @file time_tasks_item_context.h One time task as its item shows it, and the item's buttons. */
#pragma once

#include <memory>
#include <string>

#include "config/task_records.h"
#include "campaign/tasks/task_item_context.h"
#include "campaign/tasks/task_item_controller.h"
#include "campaign/tasks/time_tasks_cars_selection_dialog_controller.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/view_model.h"
#include "profile/economy_data.h"
#include "ui/dialog_name_constants.h"

class TimeTasksItemContext : public TaskItemContext {
public:
    /// The record must have its configuration row; the reward view goes under `parent`.
    TimeTasksItemContext(std::string resourceId, engine::Handle<engine::GameObject> parent, std::string rewardTemplate);

    engine::ui::ObservableProperty<std::string> CounterCOG{this, "CounterCOG"};
    engine::ui::ObservableProperty<int> RequiredCog{this, "RequiredCog", 0};

    engine::Handle<engine::GameObject> itemParent;
    std::string rewardTemplate;

    void Update();
    void UpdateStatus();
    void UpdateButtons();
    void UpdateTimer();
    bool GetCanStartWithCurrentCars() const;
    /// The record in the loaded profile; none once it is gone.
    DataModel::TimeTasksData* GetSource() const;
    const TimeTasksConfig* Config() const;
    void GetNewTask();
    int GetCarsCOG() const;
    /// Pays a finished task, then renews it or hides the item.
    void Claim();

private:
    /// A start later than the game clock is moved to now, logged and saved.
    void SettleStart(DataModel::TimeTasksData& source) const;

    std::string resourceId_;
};

/// The component of a task item's template.
class TimeTasksItemController : public TaskItemController<TimeTasksItemContext, TimeTasksCarsSelectionDialogController> {
public:
    TimeTasksItemController() : TaskItemController(DialogNameConstants::TIME_TASKS_CARS_SELECTION) {}
};
