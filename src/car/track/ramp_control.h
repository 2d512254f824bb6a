/** @file ramp_control.h A ramp on the track: its collider is tagged "Ramp" and it carries the jump. */
#pragma once

#include <memory>

#include "car/drive/car_jump_animations_asset.h"
#include "engine/component.h"

class RampControl : public engine::Component {
public:
    std::shared_ptr<CarJumpAnimationsAsset> data = std::make_shared<CarJumpAnimationsAsset>();
};
