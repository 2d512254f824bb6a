/** @file pvp_car_prepare_seam.cpp The PvP car preparation opened for a rival card. */
#include "competition/pvp/pvp_car_prepare_seam.h"

#include "competition/chain/pvp_car_prepare_dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace PvpCarPrepareSeam {

DialogController* Open(const PvpSlot& slotData, std::shared_ptr<DataModel::CarData> car) {
    if (!UiController::IsInstantiated()) return nullptr;
    auto* prepare = UiController::Instance()->ShowDialog<PvpCarPrepareDialogController>(DialogNameConstants::PVP_CAR_PREPARE);
    if (prepare) prepare->Initialize(slotData, std::move(car));
    return prepare;
}

}  // namespace PvpCarPrepareSeam
