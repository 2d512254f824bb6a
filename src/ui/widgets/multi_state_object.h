/** @file multi_state_object.h An object with an active and an inactive look. */
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class GameObject;
}

/// Starts inactive.
class MultiStateObject : public engine::Component {
public:
    engine::Handle<engine::GameObject> ActiveField;
    engine::Handle<engine::GameObject> UnactiveField;

    /// True shows the active look and hides the other; false the reverse.
    void SetIsActive(bool value);

protected:
    void Awake() override { SetIsActive(false); }
};
