/** @file pvp_car_prepare_seam.cpp The PvP car preparation, opened by name until its controller is built. */
#include "competition/pvp/pvp_car_prepare_seam.h"

#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace PvpCarPrepareSeam {

DialogController* Open(const PvpSlot&, std::shared_ptr<DataModel::CarData>) {
    if (!UiController::IsInstantiated()) return nullptr;
    return UiController::Instance()->ShowDialog(DialogNameConstants::PVP_CAR_PREPARE);
}

}  // namespace PvpCarPrepareSeam
