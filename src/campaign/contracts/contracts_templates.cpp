/** @file contracts_templates.cpp The trees of "Contracts", its contract item and "ContractCarSelection". */
#include "campaign/contracts/contracts_templates.h"

#include <memory>
#include <string>

#include "campaign/contracts/contract_car_selection_controller.h"
#include "campaign/contracts/contracts_controller.h"
#include "engine/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "ui/dialog_name_constants.h"
#include "ui/screen_type.h"
#include "state/localization_manager.h"
#include "ui/shell_builder.h"

namespace ContractsTemplates {
namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// Builds the object trees for the contracts screen, one contract item and the car selection
// dialog, and registers each under the path it is instantiated by. The screen and the dialog get
// their view model here, whereas an item starts with an empty DataContext that
// ContractsController::DrawItems fills for each contract. Labels, pictures and visibility follow
// view model properties by name, so renaming a property means changing the string here as well.
// Button callbacks hold a handle and test it, which makes a click after the controller is gone do
// nothing.
void ContractsScreen(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<ContractsContext>());
    auto& screen = root.AddComponent<ContractsController>();
    const auto self = screen.GetHandle<ContractsController>();
    sb::LocalizedLabel(root, "Title", "contracts_title");
    screen.itemsParent = ui::AddPanel(root, "Items").GetHandle();
    sb::Button(root, "Back", "contracts_back", [self] {
        if (self) self->OnBackBtnHandler();
    });
}

// The tree for one contract. It has no controller of its own: the buttons name a command, and the
// view model set later supplies it.
void ContractItem(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>();
    // The buttons lead: at a terminal the texts after a button share its line.
    auto bind = [](ui::Button& button, const char* command) { button.gameObject().AddComponent<ui::CommandBinding>().path = command; };
    auto& start = sb::Button(root, "Start", "contracts_start", {});
    bind(start, "OnStartBtnHandler");
    // Start and the Running panel at the end follow the same flag; the extra true is what sets
    // Start apart from the panel.
    sb::ShowWhile(root, start.gameObject(), "IsRunning", true);
    auto& change = sb::Button(root, "Change cars", "contracts_change_cars", {});
    bind(change, "OnSettingsBtnHandler");
    sb::ShowWhile(root, change.gameObject(), "IsChangeable");
    auto& take = sb::Button(root, "Take", "contracts_take", {});
    bind(take, "OnTakeBtnHandler");
    // Paying out hangs on TimeIsOver, and the click handler itself does not test the time again.
    sb::ShowWhile(root, take.gameObject(), "TimeIsOver");
    sb::BoundPicture(root, "Icon", "Icon");
    sb::BoundLabel(root, "Title", "Title");
    sb::BoundLabel(root, "Description", "Description");
    sb::BoundLabel(root, "Loot", "LootName", "{0}:");
    // The localized text is fetched once, while the tree is built, and then serves as the format
    // for the bound value.
    sb::BoundLabel(root, "MoneyPerHour", "MoneyPerHour", LocalizationManager::Get("contracts_loot_per_hour"));
    // Rate, sum and time left share one panel, so a single visibility rule covers all three.
    GameObject& running = ui::AddPanel(root, "Running");
    sb::BoundLabel(running, "Rate", "AllCarsMoneyPerHour", LocalizationManager::Get("contracts_rate"));
    sb::BoundLabel(running, "Sum", "TotalSum", LocalizationManager::Get("contracts_sum"));
    sb::BoundLabel(running, "TimeLeft", "TimeLeft", LocalizationManager::Get("contracts_time_left"));
    sb::ShowWhile(root, running, "IsRunning");
}

void SelectionDialog(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    // ContractCarSelectionContext is created anew for each dialog, so no slots or picks carry over
    // from an earlier opening.
    root.AddComponent<ui::DataContext>(std::make_shared<ContractCarSelectionContext>());
    auto& dialog = root.AddComponent<ContractCarSelectionController>();
    const auto self = dialog.GetHandle<ContractCarSelectionController>();
    ui::AddBlocker(root);
    sb::BoundPicture(root, "Icon", "Icon");
    sb::BoundLabel(root, "Title", "Title");
    sb::BoundLabel(root, "Description", "Description");
    sb::BoundLabel(root, "MoneyPerHour", "MoneyPerHour", LocalizationManager::Get("contracts_loot_per_hour"));
    sb::BoundLabel(root, "SumPerHour", "SumPerHour", LocalizationManager::Get("contracts_rate"));
    sb::LocalizedLabel(root, "SlotsTitle", "contracts_slots");
    // The panels for slots and cars are handed to the controller as handles, which is how it
    // reaches them without searching by name.
    dialog.slotsParent = ui::AddPanel(root, "Slots").GetHandle();
    sb::LocalizedLabel(root, "CarsTitle", "contracts_cars_to_pick");
    dialog.carsParent = ui::AddPanel(root, "Cars").GetHandle();
    auto& run = sb::Button(root, "Run", "contracts_run", [self] {
        if (self) self->OnRunBtnHandler();
    });
    // Run and Update each have their own flag, so the view model decides which of them is offered.
    sb::ShowWhile(root, run.gameObject(), "IsShowRun");
    auto& update = sb::Button(root, "Update", "contracts_update", [self] {
        if (self) self->OnUpdateBtnHandler();
    });
    sb::ShowWhile(root, update.gameObject(), "IsShowUpdate");
    sb::Button(root, "Back", "contracts_back", [self] {
        if (self) self->OnBackBtnHandler();
    });
}

}  // namespace

// Has to run before the first contract view is instantiated. The item and dialog paths use the
// same constants as DrawItems and SelectCars, so both sides change together.
void Register() {
    ui::RegisterTemplate("Ui/Screens/" + ToString(ScreenType::Contracts), ContractsScreen);
    ui::RegisterTemplate(ContractsController::kItemTemplate, ContractItem);
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::CONTRACT_CAR_SELECTION, SelectionDialog);
}

}  // namespace ContractsTemplates
