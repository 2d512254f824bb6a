/** @file brake_trigger.h A braking volume: cars entering it slow to its speed over its depth. */
#pragma once

#include "engine/component.h"

namespace engine {
class BoxCollider;
}

class BrakeTrigger : public engine::Component {
public:
    float resultSpeed = 0;  ///< m/s
    engine::BoxCollider* boxCollider = nullptr;

    /// The constant deceleration (m/s²) that brings `speed` to `resultSpeed` over the box's
    /// depth (its size along its forward axis); 0 when already slower, or without a box.
    float CalculateBrakingByCurrentSpeed(float speed) const;

protected:
    void Start() override;
};
