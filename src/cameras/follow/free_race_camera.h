/** @file free_race_camera.h A minimal smoothed follow camera. */
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class GameObject;
}

/// In each update phase it is set to: eases towards `positionTarget` and looks at
/// `lookAtTarget`. Nothing in the game places one.
class FreeRaceCamera : public engine::Component {
public:
    struct AdvancedOptions {
        bool UseUpdate = false;
        bool UseFixedUpdate = false;
        bool UseLateUpdate = true;
    };

    float smoothing = 6;
    engine::Handle<engine::GameObject> lookAtTarget;
    engine::Handle<engine::GameObject> positionTarget;
    AdvancedOptions advancedOptions;

protected:
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void Follow(float seconds);
};
