/** @file pvp_car_prepare_seam.h Where a rival card opens the PvP car preparation with its rival and the player's car. */
#pragma once

#include <memory>

#include "profile/car_data.h"
#include "profile/pvp_slot.h"

class DialogController;

namespace PvpCarPrepareSeam {

/// "PvPCarPrepare" set up for the rival and the car; none when it cannot open.
DialogController* Open(const PvpSlot& slotData, std::shared_ptr<DataModel::CarData> car);

}  // namespace PvpCarPrepareSeam
