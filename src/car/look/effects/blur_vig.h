/** @file blur_vig.h The blur-and-vignette effect of a camera. */
#pragma once

#include "engine/vignette_and_blur.h"

/// The game's name for the engine effect; dialogs fade it in behind them and turn it off on leaving.
class BlurVig : public engine::VignetteAndBlur {};
