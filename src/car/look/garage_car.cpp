/** @file garage_car.cpp Detail level of menu cars. */
#include "car/look/garage_car.h"

#include "car/look/car_parts.h"
#include "car/look/garage_car_wheels_controller.h"
#include "engine/game_object.h"

// Sets each wheel's detail from the body level and ensures the root has a wheels controller.
void GarageCar::OnCompiled() {
    for (engine::GameObject* wheel : wheels())
        if (auto* w = wheel->GetComponent<CarWheel>()) w->SwitchLOD(bodyLod <= 0);
    // The check prevents a second controller when this runs again.
    if (engine::GameObject* root = gameObject(); root && !root->GetComponent<GarageCarWheelsController>())
        root->AddComponent<GarageCarWheelsController>();
}
