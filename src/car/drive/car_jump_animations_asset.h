/** @file car_jump_animations_asset.h The jump a ramp hands to the race car that touches it. */
#pragma once

#include <cmath>

#include "engine/asset.h"

/// The driving model describes the jump; a ramp only carries it. The car flies `duration`
/// seconds on a parabola `height` metres high at its top, nose up by `pitch` degrees at take-off
/// and down by as much at landing, driving on along its lane at its speed.
class CarJumpAnimationsAsset : public engine::Asset {
public:
    float duration = 1.0f;  ///< seconds in the air
    float height = 1.5f;    ///< metres at the top
    float pitch = 8;        ///< degrees

    bool Valid() const {
        return std::isfinite(duration) && duration > 0 && std::isfinite(height) && height >= 0 && std::isfinite(pitch);
    }
};
