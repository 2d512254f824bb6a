/** @file tasks_templates.cpp The trees of the car dispatch dialogs, their items and the sponsor dialog. */
#include "campaign/tasks/tasks_templates.h"

#include <memory>

#include "campaign/tasks/sponsored_reward_dialog.h"
#include "campaign/tasks/time_slots_tasks_cars_selection_dialog_controller.h"
#include "campaign/tasks/time_slots_tasks_item_context.h"
#include "campaign/tasks/time_tasks_cars_selection_dialog_controller.h"
#include "campaign/tasks/time_tasks_item_context.h"
#include "engine/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "ui/dialog_name_constants.h"
#include "ui/shell_builder.h"

namespace TasksTemplates {
namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// Builds the object trees of the dispatch dialogs, the sponsor dialog and the two task items, and
// registers each builder under the path it is created by. A builder adds the transform and the
// data context, then the controller, then the widgets, which follow the context through property
// names given as strings. Renaming a property in a context therefore means changing the string
// here as well. Button callbacks capture a handle to the controller and test it at each click
// instead of holding a reference.
std::string DialogPath(const char* name) { return std::string("Ui/Dialogs/") + name; }

void TimeTasksDialog(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<TimeTasksCarsSelectionDialogContext>());
    auto& dialog = root.AddComponent<TimeTasksCarsSelectionDialogController>();
    const auto self = dialog.GetHandle<TimeTasksCarsSelectionDialogController>();
    ui::AddBlocker(root);
    sb::LocalizedLabel(root, "Title", "time_tasks_select_cars");
    // The controller reaches its panels through these handles, not by their names.
    dialog.carsParent = ui::AddPanel(root, "Cars").GetHandle();
    dialog.chosenParent = ui::AddPanel(root, "Chosen").GetHandle();
    sb::BoundLabel(root, "Required", "RequiredText");
    auto& start = sb::Button(root, "Start", "time_tasks_start", [self] {
        if (self) self->OnClickStart();
    });
    sb::ShowWhile(root, start.gameObject(), "IsShowStartButton");
    sb::Button(root, "Close", "close", [self] {
        if (self) self->Close(false);
    });
}

void TimeSlotsTasksDialog(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    // The controller's Initialize fetches this context from the same object by its type; if it
    // finds none, it logs an error and fills nothing.
    root.AddComponent<ui::DataContext>(std::make_shared<TimeSlotsTasksCarsSelectionDialogContext>());
    auto& dialog = root.AddComponent<TimeSlotsTasksCarsSelectionDialogController>();
    const auto self = dialog.GetHandle<TimeSlotsTasksCarsSelectionDialogController>();
    ui::AddBlocker(root);
    sb::BoundLabel(root, "Title", "Title");
    // Both panels start empty. The controller's Refresh fills them and clears them again before
    // each redraw.
    dialog.carsParent = ui::AddPanel(root, "Cars").GetHandle();
    dialog.slotsParent = ui::AddPanel(root, "Slots").GetHandle();
    auto& start = sb::Button(root, "Start", "time_tasks_start", [self] {
        if (self) self->OnClickStart();
    });
    // The button is hidden, not greyed, until the context has counted enough busy tiles for the
    // record's slots.
    sb::ShowWhile(root, start.gameObject(), "IsShowStartButton");
    sb::Button(root, "Close", "close", [self] {
        if (self) self->Close(false);
    });
}

void SponsoredDialog(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    // No widget in this tree binds to a property, so a plain view model is enough; the changing
    // parts are reached through the handles set below.
    root.AddComponent<ui::DataContext>(std::make_shared<ui::ViewModel>());
    auto& dialog = root.AddComponent<SponsoredRewardDialog>();
    const auto self = dialog.GetHandle<SponsoredRewardDialog>();
    ui::AddBlocker(root);
    sb::LocalizedLabel(root, "Title", "sponsored_title");
    dialog.itemsParent = ui::AddPanel(root, "Cars").GetHandle();
    dialog.tmpTimeText = ui::AddLabel(root, "Time").gameObject().GetHandle();
    dialog.prizeText = ui::AddLabel(root, "Total").gameObject().GetHandle();
    sb::Button(root, "Close", "close", [self] {
        // Goes through ReceivePrize, which closes with true, whereas the Close buttons of the two
        // car dialogs close with false.
        if (self) self->ReceivePrize();
    });
}

// The select-cars button, its greyed look and the collect button, shown by the item's flags.
template <typename Controller>
void TaskButtons(GameObject& root, Controller& controller) {
    // The three buttons share one place in the item, and the context's flags choose between them.
    // They must be named as the flags are in TaskItemContext.
    const auto self = controller.template GetHandle<Controller>();
    auto& select = sb::Button(root, "SelectCars", "time_tasks_select_cars", [self] {
        if (self) self->OnClickSelectCars();
    });
    sb::ShowWhile(root, select.gameObject(), "IsActiveBtnSelectCarsActive");
    auto& greyed = sb::Button(root, "SelectCarsGreyed", "time_tasks_select_cars", {});
    // This one has no handler and takes no clicks; it stands in for the active button while too
    // few cars are free.
    greyed.interactable = false;
    sb::ShowWhile(root, greyed.gameObject(), "IsActiveBtnSelectCarsEnactive");
    auto& collect = sb::Button(root, "Collect", "time_tasks_collect", [self] {
        // The same handler as for selecting: OnClickSelectCars opens the dialog if `CanSelectCars`
        // is set, and otherwise claims if `CanGetPrizes` is.
        if (self) self->OnClickSelectCars();
    });
    sb::ShowWhile(root, collect.gameObject(), "IsActiveBtnObtain");
}

void TimeTaskItem(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    // The context differs from task to task, so the template leaves the holder without one. The
    // controller's Awake takes whatever context the holder carries at that moment.
    root.AddComponent<ui::DataContext>();
    GameObject& content = ui::AddPanel(root, "Content");
    sb::ShowWhile(root, content, "IsEnabledObject");
    // The buttons lead the row, so a line that shares them with figures shares the row's own.
    TaskButtons(content, root.AddComponent<TimeTasksItemController>());
    sb::BoundLabel(content, "Text", "Text");
    ui::AddPanel(content, "Reward");
    sb::BoundLabel(content, "Timer", "Timer");
    sb::BoundBar(content, "Bar", "CurrentProgress");
}

void TimeSlotsTaskItem(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>();
    // Visibility is switched on this child instead of the root, so the root keeps its data context
    // and controller active while the item is hidden and can be shown again.
    GameObject& content = ui::AddPanel(root, "Content");
    sb::ShowWhile(root, content, "IsEnabledObject");
    TaskButtons(content, root.AddComponent<TimeSlotsTasksItemController>());
    sb::BoundLabel(content, "Text", "Text");
    ui::AddPanel(content, "Slots");
    sb::BoundLabel(content, "Time", "Time");
    // The label and the bar sit in a panel of their own so that the single flag `IsActiveTimer`
    // shows or hides both.
    GameObject& timer = ui::AddPanel(content, "Countdown");
    sb::BoundLabel(timer, "Timer", "Timer");
    sb::BoundBar(timer, "Bar", "CurrentProgress");
    sb::ShowWhile(content, timer, "IsActiveTimer");
}

}  // namespace

void Register() {
    // Dialogs go under the dialog prefix plus their name constant, while the item constants are
    // already full paths and get no prefix.
    ui::RegisterTemplate(DialogPath(DialogNameConstants::TIME_TASKS_CARS_SELECTION), TimeTasksDialog);
    ui::RegisterTemplate(DialogPath(DialogNameConstants::TIME_SLOTS_TASKS_CARS_SELECTION), TimeSlotsTasksDialog);
    ui::RegisterTemplate(DialogPath(DialogNameConstants::CAR_SPONSORED_REWARD), SponsoredDialog);
    ui::RegisterTemplate(kTimeTaskItem, TimeTaskItem);
    ui::RegisterTemplate(kTimeSlotsTaskItem, TimeSlotsTaskItem);
}

}  // namespace TasksTemplates
