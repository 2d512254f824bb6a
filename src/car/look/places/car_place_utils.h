/** @file car_place_utils.h What every menu car place does with its car: build it on the place, switch it, remove it. */
#pragma once

#include <memory>
#include <string>

#include "car/look/car.h"
#include "car/look/garage_car.h"
#include "car/look/garage_edit_car.h"
#include "engine/game_object.h"

namespace CarPlaceUtils {

/// The settings of a shown car with no lights, no idle smoke and the given steering and body texture.
CarVisualSettings ShowSettings(float steerAngle, int bodyTextureResolution);

/// Compiles the car, puts it at the place's origin under the place and returns it.
template <typename C>
std::shared_ptr<C> Place(std::shared_ptr<C> car, engine::GameObject& place) {
    car->Compile();
    car->Parent(&place);
    if (auto* t = car->transform()) *t = engine::Transform{};
    return car;
}

/// Brake, front and parking lights and idle smoke of the car, in that order.
void SwitchLights(Car& car, bool lights, bool idleSmoke);

/// Destroys the car, if any, and empties the pointer.
template <typename C>
void Remove(std::shared_ptr<C>& car) {
    if (car) car->Destroy();
    car.reset();
}

}  // namespace CarPlaceUtils
