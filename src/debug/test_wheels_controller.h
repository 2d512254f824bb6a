/** @file test_wheels_controller.h Spins a test wheel and switches its detail by angular speed. */
#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

class TestWheelsController : public engine::Component {
public:
    float wheelRadius = 0.35f;
    engine::Handle<engine::GameObject> diskLOD1, diskLOD2, diskFAKE, tyre;
    std::shared_ptr<engine::Material> diskMat, diskSpinMat, tyreSpinMat;
    float speed = 0;
    float ang = 0;  ///< degrees turned this step
    float w = 0;    ///< degrees per second
    int stage = 0;
    float f1 = 90, f2 = 180, f3 = 360, f4 = 540;

    /// One physics step of `deltaTime` seconds.
    void Step(float deltaTime);

protected:
    void FixedUpdate() override;
};
