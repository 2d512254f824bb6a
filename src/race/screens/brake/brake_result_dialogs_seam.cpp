/** @file brake_result_dialogs_seam.cpp Opening the prize dialogs until their controllers take their data. */
#include "race/screens/brake/brake_result_dialogs_seam.h"

#include "economy/rewards_controller.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace BrakeResultDialogsSeam {

DialogController* OpenRewards(const std::vector<DataModel::Constants::ResourceItem>& items) {
    UiController* ui = UiController::InstanceIfAny();
    auto* rewards = ui ? ui->ShowDialog<RewardsController>(DialogNameConstants::REWARDS) : nullptr;
    if (rewards) rewards->Initialize(items);
    return rewards;
}

}  // namespace BrakeResultDialogsSeam
