/** @file car_jump_animations_asset.h The jump a ramp hands to the race car that touches it. */
#pragma once

#include "engine/asset.h"

/// The driving model describes the jump; a ramp only carries it.
class CarJumpAnimationsAsset : public engine::Asset {};
