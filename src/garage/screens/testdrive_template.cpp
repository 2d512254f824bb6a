/** @file testdrive_template.cpp The test-drive screen: title, prize rows, recharge timer, Start and Map. */
#include "garage/screens/testdrive_template.h"

#include <memory>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "garage/screens/testdrive_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/plain_alert.h"
#include "ui/shell_builder.h"

namespace TestdriveTemplate {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

namespace {

// Registers three templates: the alert for a missing ticket, one prize row and the test-drive
// screen itself. The screen's builder creates the view model and puts it on the root next to the
// controller, which picks it up during set-up. Labels, panels and buttons follow that model
// through bindings, while the prize list is rebuilt by a listener whenever the controller raises
// PrizesChanged.
constexpr const char* kPrizeRowPath = "Ui/Panels/TestdrivePrizeItem";

/// The row's view model is set once it is made, so its bindings hear it.
void PrizeRow(GameObject& row) {
    row.AddComponent<ui::RectTransform>();
    // Left empty here; the listener that creates the row sets one prize item as its view model.
    row.AddComponent<ui::DataContext>();
    sb::BoundLabel(row, "Wins", "WinNeeded", "{0} wins");
    GameObject& current = ui::AddPanel(row, "Current");
    sb::LocalizedLabel(current, "Label", "testdrive_current");
    sb::ShowWhile(row, current, "IsSelected");
}

void CommandButton(GameObject& parent, const std::string& name, const std::string& key, const std::string& command) {
    // The click handler is empty on purpose: the press goes through the binding added below, which
    // names the command on the view model.
    ui::Button& button = sb::Button(parent, name, key, [] {});
    button.gameObject().AddComponent<ui::CommandBinding>().path = command;
}

}  // namespace

void Register() {
    // The line is read when the alert opens, so it tells the time left then.
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::ALERT_TESTDRIVE_TICKET, [](GameObject& root) {
        PlainAlert::Build(root, "No test drive ticket", TestdriveController::NextTicketLine());
    });
    ui::RegisterTemplate(kPrizeRowPath, PrizeRow);
    ui::RegisterTemplate(TestdriveController::kTemplatePath, [](GameObject& root) {
        root.AddComponent<ui::RectTransform>();
        auto context = std::make_shared<TestdriveContext>();
        root.AddComponent<ui::DataContext>(context);
        root.AddComponent<TestdriveController>();
        sb::LocalizedLabel(root, "Title", "testdrive_title");
        GameObject& prizes = ui::AddPanel(root, "Prizes");
        // The context owns this listener, so capturing a shared pointer to it would form a cycle
        // that is never freed. The panel is held by handle, and the listener returns if either is
        // gone.
        context->PrizesChanged.AddListener([list = prizes.GetHandle(), weak = std::weak_ptr<TestdriveContext>(context)] {
            GameObject* panel = list.Get();
            auto shown = weak.lock();
            if (!panel || !shown) return;
            // The whole list is replaced each time, so the new rows follow the order of Prizes and
            // no old row has to be matched to an item.
            for (GameObject* child : panel->children()) engine::Engine::Current().Destroy(*child);
            for (const auto& item : shown->Prizes)
                if (GameObject* row = ui::InstantiateTemplate(kPrizeRowPath, panel))
                    row->GetComponent<ui::DataContext>()->SetViewModel(item);
        });
        GameObject& timer = ui::AddPanel(root, "TimerPanel");
        sb::BoundLabel(timer, "Timer", "Timer");
        sb::ShowWhile(root, timer, "IsRegenerating");
        CommandButton(root, "Start", "testdrive_start", "Start");
        // The last argument has to match the command's name in TestdriveContext, which is ToMap
        // here although the object is called Map.
        CommandButton(root, "Map", "testdrive_map", "ToMap");
    });
}

}  // namespace TestdriveTemplate
