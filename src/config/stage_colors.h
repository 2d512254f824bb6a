/** @file stage_colors.h The colour of a car stage, from the configuration. */
#pragma once

#include "core/utils/colors.h"

namespace Utils::Colors {

/// Element id - 1 of the configuration constant "carStageColor" (colours separated by ","); opaque
/// black for a stage the constant does not list or a colour it cannot read.
Color GetStageColor(int stageId);

}  // namespace Utils::Colors
