/** @file garage_car.cpp Detail level of menu cars. */
#include "car/look/garage_car.h"

void GarageCar::OnCompiled() {
    for (engine::GameObject* wheel : wheels())
        for (engine::GameObject* child : wheel->children()) {
            if (child->name() == "Detailed") child->SetActive(bodyLod <= 0);
            if (child->name() == "LowDetail") child->SetActive(bodyLod > 0);
        }
}
