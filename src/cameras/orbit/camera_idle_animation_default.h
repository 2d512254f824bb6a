/** @file camera_idle_animation_default.h A slow random wobble of a camera's rotation. */
#pragma once

#include "engine/component.h"
#include "engine/vector3.h"

/// Eased legs of `totalTime` seconds to random rotations within `maxRange` degrees of the
/// rotation the camera had when this was enabled.
class CameraIdleAnimationDefault : public engine::Component {
public:
    float totalTime = 4;
    engine::Vector3 maxRange{1, 1, 0};
    engine::Vector3 initial, start, end;
    float time = 0;

    void ChangeSettings(const engine::Vector3& range, float seconds) {
        maxRange = range;
        totalTime = seconds;
    }

protected:
    void OnEnable() override;
    void LateUpdate() override;
};
