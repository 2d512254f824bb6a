/** @file donuts_camera.h The donuts follow camera. */
#pragma once

#include <functional>

#include "core/singleton.h"
#include "engine/handle.h"
#include "engine/vector3.h"

namespace engine {
class GameObject;
}

/// Keeps the offset from the target that it had when `Init` was called (its start pose in the
/// scene), moved by the minigame's epicentre shift, and looks at the target.
class DonutsCamera : public Singleton<DonutsCamera> {
public:
    void Init(engine::GameObject& target);
    engine::GameObject* target() const { return target_.Get(); }
    /// The donuts controller's epicentre shift while the game runs; none: no shift.
    std::function<engine::Vector3()> epicenterMove;

protected:
    void LateUpdate() override;

private:
    engine::Handle<engine::GameObject> target_;
    engine::Vector3 startOffset_;
};
