/** @file test_spin_material.h Drives the rim and tyre spin materials from a speed. */
#pragma once

#include <limits>
#include <memory>

#include "debug/range.h"
#include "engine/component.h"

namespace engine {
class Material;
}

class TestSpinMaterial : public engine::Component {
public:
    float wheelRadius = 0.35f;
    Range r1{5, 15}, r2{15, 30}, r3{30, 50}, r4{50, std::numeric_limits<float>::max()};
    float speed = 0;  ///< km/h
    std::shared_ptr<engine::Material> rimMaterial, tyreMaterial;
    int spinStage = -1;  ///< 0 to 3 once a range held the speed
    float currentSpinAngle = 0;  ///< degrees

    /// One frame of `deltaTime` seconds.
    void Step(float deltaTime);

protected:
    void Update() override;
};
