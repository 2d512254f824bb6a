/** @file checkpoint_trigger.h A checkpoint zone and the model that marks it. */
#pragma once

#include "engine/component.h"

namespace engine {
class GameObject;
}

class CheckpointTrigger : public engine::Component {
public:
    static constexpr const char* MODEL_URI = "Prefabs/Checkpoints/";

    /// Adds "Prefabs/Checkpoints/Checkpoint" 1.1 m above the zone; without that template the
    /// zone works without a model.
    void Init();

    engine::GameObject* prizeObject = nullptr;
};
