/** @file quest_missions_controller.cpp The car jobs listed with their timers, and the ways to the achievements and sponsors. */
#include "career/quest_missions_controller.h"

#include "campaign/tasks/task_car_buttons.h"
#include "campaign/tasks/tasks_templates.h"
#include "config/configurations.h"
#include "core/extensions.h"
#include "core/resources_manager.h"
#include "core/scene_object_extensions.h"
#include "economy/dialog_back_key.h"
#include "economy/rewards_controller.h"
#include "engine/ui/controls.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "profile/profile_data.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/shell_builder.h"
#include "ui/ui_controller.h"

namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// Builds the missions dialog and keeps its rows of car jobs current. Tree creates the object
// hierarchy when the registered template is instantiated, and Start fills it through ShowItems,
// which makes one row and one shared context per job found in both profile and configuration.
// While the dialog is enabled, a repeating call refreshes those contexts and redraws the car
// slots. The slot contexts and their row handles are parallel lists, so they must be cleared and
// filled together.
GameObject* ChildNamed(GameObject& parent, const std::string& name) {
    for (GameObject* child : parent.children()) {
        if (child->name() == name) return child;
        if (GameObject* below = ChildNamed(*child, name)) return below;
    }
    return nullptr;
}

void Tree(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<ui::ViewModel>());
    auto& dialog = root.AddComponent<QuestMissionsController>();
    // The buttons capture a handle, not a reference, so a click that arrives after the dialog has
    // been destroyed does nothing.
    const auto self = dialog.GetHandle<QuestMissionsController>();
    ui::AddBlocker(root);
    sb::LocalizedLabel(root, "Title", "quest_missions_title");
    dialog.content = ui::AddPanel(root, "Tasks").GetHandle();
    sb::Button(root, "Achievements", "achievements_title", [self] {
        if (self) self->OpenAchievements();
    });
    sb::Button(root, "Sponsors", "sponsors", [self] {
        if (self) self->OpenSponsors();
    });
    sb::Button(root, "Close", "close", [self] {
        if (self) self->Close(false);
    });
}

}  // namespace

void QuestMissionsController::Start() { ShowItems(); }

void QuestMissionsController::OnEnable() {
    // Paired with the cancel in OnDisable, so a disabled dialog does not go on refreshing its
    // items.
    Extensions::InvokeRepeating(*this, &QuestMissionsController::UpdateTimers, 1, 1);
}

void QuestMissionsController::OnDisable() { Extensions::CancelInvoke(*this, &QuestMissionsController::UpdateTimers); }

void QuestMissionsController::ShowItems() {
    GameObject* parent = content.Get();
    auto* p = GlobalData::Profile();
    // Leaving before anything is cleared keeps the present rows when the container or the profile
    // is not there.
    if (!parent || !p) return;
    // The old rows go first and the context lists right after them, so a second call rebuilds the
    // list instead of adding to it.
    SceneObjectExtensions::DestroyImmediateChildren(parent);
    timeTasks.clear();
    slotTasks.clear();
    slotRows_.clear();
    // One counter runs through both loops: two time tasks and one slot task give Task1, Task2 and
    // Task3.
    int index = 0;
    const auto* c = GlobalData::Configurations.get();
    for (const auto& task : p->TimeTasks) {
        if (task.IsConsumed || !c) continue;
        const std::string id = task.ResourceId.value_or("");
        // A task whose configuration record does not exist gets no row. A missing id becomes an
        // empty string and has to pass the same test.
        if (std::none_of(c->TimeTasks.begin(), c->TimeTasks.end(), [&](const auto& r) { return r.resource == id; })) continue;
        GameObject* row = ResourcesManager::InstantiateTemplate(parent, TasksTemplates::kTimeTaskItem);
        // The counter and the context list are touched only after this test, so a row that could
        // not be made leaves no gap in the numbering.
        if (!row) continue;
        row->SetName("Task" + std::to_string(++index));
        GameObject* reward = ChildNamed(*row, "Reward");
        // A row without a "Reward" child hands over an empty handle, and the task is still listed.
        auto item = std::make_shared<TimeTasksItemContext>(id, reward ? reward->GetHandle() : engine::Handle<GameObject>{},
                                                           RewardsController::kItemTemplate);
        if (auto* holder = row->GetComponent<ui::DataContext>()) holder->SetViewModel(item);
        // The data context and the row's controller share one item with the timeTasks list, so an
        // update made through the list reaches both.
        if (auto* controller = row->GetComponent<TimeTasksItemController>()) controller->context = item;
        timeTasks.push_back(item);
    }
    for (const auto& task : p->TimeSlotsTasks) {
        if (task.IsConsumed || !c) continue;
        const std::string id = task.Id.value_or("");
        if (std::none_of(c->TimeSlotsTasks.begin(), c->TimeSlotsTasks.end(), [&](const auto& r) { return r.id == id; })) continue;
        GameObject* row = ResourcesManager::InstantiateTemplate(parent, TasksTemplates::kTimeSlotsTaskItem);
        if (!row) continue;
        row->SetName("Task" + std::to_string(++index));
        auto item = std::make_shared<TimeSlotsTasksItemContext>(id);
        if (auto* holder = row->GetComponent<ui::DataContext>()) holder->SetViewModel(item);
        if (auto* controller = row->GetComponent<TimeSlotsTasksItemController>()) controller->context = item;
        slotTasks.push_back(item);
        GameObject* slots = ChildNamed(*row, "Slots");
        // An entry is added even when the row has no "Slots" child. Skipping it would shift the
        // later handles, and DrawSlots would write cars into the wrong row.
        slotRows_.push_back(slots ? slots->GetHandle() : engine::Handle<GameObject>{});
    }
    // Draws the cars at once, so the rows are not blank until the first repeat of UpdateTimers.
    DrawSlots();
}

void QuestMissionsController::DrawSlots() {
    for (std::size_t i = 0; i < slotTasks.size() && i < slotRows_.size(); ++i) {
        GameObject* slots = slotRows_[i].Get();
        if (!slots) continue;
        // The label is made anew on each pass, so the previous one has to go first or the texts
        // would pile up.
        SceneObjectExtensions::DestroyChildren(slots);
        std::string text;
        // Busy tiles show the car's name and free ones a plus, joined by two spaces: a busy tile
        // named A followed by a free one gives "A  +".
        for (const auto& tile : slotTasks[i]->SlotsCars) text += (text.empty() ? "" : "  ") + (tile->IsBusy ? tile->Name.Get() : "+");
        ui::AddLabel(*slots, "Cars", text);
    }
}

// A start or claim in one item frees or takes cars the others count, so their buttons follow too.
void QuestMissionsController::UpdateTimers() {
    for (const auto& item : timeTasks) {
        item->UpdateStatus();
        item->UpdateButtons();
        item->UpdateTimer();
    }
    for (const auto& item : slotTasks) {
        item->UpdateStatus();
        item->UpdateButtons();
        item->UpdateTimer();
    }
    // Comes after both loops, so the text reflects the tiles as the status updates left them.
    DrawSlots();
}

void QuestMissionsController::OpenAchievements() {
    if (UiController::IsInstantiated()) UiController::Instance()->ShowDialog(DialogNameConstants::ACHIEVEMENTS);
}

void QuestMissionsController::OpenSponsors() {
    if (UiController::IsInstantiated()) UiController::Instance()->ShowDialog(DialogNameConstants::CAR_SPONSORED_REWARD);
}

void QuestMissionsController::Update() {
    if (IsOpened() && DialogBackKey::Pressed(*this)) Close(false);
}

void QuestMissionsController::RegisterTemplates() {
    // The path has to match the name under which the dialog is requested, so both are built from
    // the same constant.
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::QUEST_MISSIONS, Tree);
}
