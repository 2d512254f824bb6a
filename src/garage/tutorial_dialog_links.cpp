/** @file tutorial_dialog_links.cpp The car list, the rank rewards and the claimable car as the scripted tutorials reach them. */
#include "garage/tutorial_dialog_links.h"

#include <memory>
#include <optional>
#include <string>

#include "garage/panels/ranks_info_dialog_controller.h"
#include "garage/screens/cars_list_controller.h"
#include "garage/state/car_context_manager.h"
#include "tutorial/dialogs/tutorial_dialog_hooks.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace TutorialDialogLinks {

void Install() {
    auto& hooks = TutorialDialogHooks::Get();
    // Each step may yield null: without a UI controller or a shown dialog the hook does nothing,
    // and the tutorial gets no word of it.
    hooks.openCarList = [](const std::string& model) {
        if (auto* ui = UiController::InstanceIfAny())
            if (auto* list = ui->ShowDialog<CarsListController>(DialogNameConstants::CAR_LIST)) list->Initialize(model);
    };
    // The car comes by value and is moved on to the dialog, so the hook keeps no share in it.
    hooks.openRanksInfo = [](std::shared_ptr<DataModel::CarData> car) {
        if (auto* ui = UiController::InstanceIfAny())
            if (auto* ranks = ui->ShowDialog<RanksInfoDialogController>(DialogNameConstants::RANKS_INFO_DIALOG))
                ranks->Initialize(std::move(car));
    };
    hooks.firstClaimableCar = []() -> std::optional<std::string> {
        if (!CarContextManager::IsInstantiated()) return std::nullopt;
        // "First" means first in the list's present order. The hook neither builds, refreshes nor
        // sorts the list, so an empty one gives no model.
        for (const auto& car : CarContextManager::Instance()->cars)
            if (car && car->CanClaim) return car->Model;
        return std::nullopt;
    };
}

}  // namespace TutorialDialogLinks
