/** @file car_parts.cpp The wheel's detail level and pose. */
#include "car/look/car_parts.h"

#include "engine/game_object.h"
#include "engine/rotation.h"

// Switches and poses a wheel: detail is chosen by child name, leaving other children alone, and
// Rotation only computes from the fields.
void CarWheel::SwitchLOD(bool detailed) {
    for (engine::GameObject* child : gameObject().children()) {
        if (child->name() == "Detailed") child->SetActive(detailed);
        if (child->name() == "LowDetail") child->SetActive(!detailed);
    }
}

engine::Quaternion CarWheel::Rotation() const {
    // A rear wheel's steerAngle is ignored.
    return engine::Rotation::Euler(spinAngle, front ? steerAngle : 0.0f, (left ? -1.0f : 1.0f) * camber);
}
