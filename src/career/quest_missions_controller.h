/** @file quest_missions_controller.h The dialog "QuestMissions" behind the navigation bar's Missions: the car jobs, achievements and sponsors. */
#pragma once

#include <memory>
#include <vector>

#include "campaign/tasks/time_slots_tasks_item_context.h"
#include "campaign/tasks/time_tasks_item_context.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "ui/dialog_controller.h"

class QuestMissionsController : public DialogController {
public:
    engine::Handle<engine::GameObject> content;
    std::vector<std::shared_ptr<TimeTasksItemContext>> timeTasks;
    std::vector<std::shared_ptr<TimeSlotsTasksItemContext>> slotTasks;

    /// Lists the time tasks and time-slot tasks not yet consumed.
    void ShowItems();
    void UpdateTimers();
    void OpenAchievements();
    void OpenSponsors();

    static void RegisterTemplates();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void DrawSlots();
    std::vector<engine::Handle<engine::GameObject>> slotRows_;
};
