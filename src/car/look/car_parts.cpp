/** @file car_parts.cpp The wheel's detail level. */
#include "car/look/car_parts.h"

#include "engine/game_object.h"

void CarWheel::SwitchLOD(bool detailed) {
    for (engine::GameObject* child : gameObject().children()) {
        if (child->name() == "Detailed") child->SetActive(detailed);
        if (child->name() == "LowDetail") child->SetActive(!detailed);
    }
}
