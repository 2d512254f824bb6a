/** @file rewards_controller.cpp The granted items' rows and the dialog's tree. */
#include "economy/rewards_controller.h"

#include <memory>
#include <string>

#include "core/resources_manager.h"
#include "core/routine_utils.h"
#include "economy/resource_container.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "ui/dialog_close_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/shell_builder.h"

namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

void RewardsDialog(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<ui::ViewModel>());
    auto& dialog = root.AddComponent<RewardsController>();
    root.AddComponent<DialogCloseController>();
    ui::AddBlocker(root);
    sb::LocalizedLabel(root, "Title", "prizes");
    dialog.content = ui::AddPanel(root, "Items").GetHandle();
    const auto self = dialog.GetHandle<RewardsController>();
    sb::Button(root, "Close", "close", [self] {
        if (self) self->Close(true);
    });
}

void RewardItem(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    auto& view = root.AddComponent<ResourceContainer>();
    view.icon = ui::AddImage(root, "Icon", false).GetHandle<ui::Image>();
    view.title = ui::AddLabel(root, "Title").GetHandle<ui::Text>();
    view.amount = ui::AddLabel(root, "Amount").GetHandle<ui::Text>();
}

}  // namespace

void RewardsController::Initialize(const std::vector<DataModel::Constants::ResourceItem>& items) {
    items_ = items;
    GameObject* parent = content ? content.Get() : &gameObject();
    int index = 0;
    for (const auto& item : items_) {
        GameObject* row = ResourcesManager::InstantiateTemplate(parent, itemPref);
        if (!row) continue;
        row->SetName("Item" + std::to_string(++index));
        if (auto* view = row->GetComponent<ResourceContainer>()) view->UpdateWith(item);
    }
}

void RewardsController::Close(const std::any& result) {
    std::vector<std::string> ids;
    for (const auto& item : items_) ids.push_back(item.Id);
    // The routine outlives the dialog: it runs on the shared runner, not on this object.
    if (CheckBlueprintsForClaimCars) RoutineUtils::Start(CheckBlueprintsForClaimCars(std::move(ids)));
    DialogController::Close(result);
}

void RewardsController::RegisterTemplates() {
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::REWARDS, RewardsDialog);
    ui::RegisterTemplate(kItemTemplate, RewardItem);
}
