/** @file car_level_up_camera.cpp The level-up camera's place: the garage's. */
#include "cameras/orbit/car_level_up_camera.h"

#include "car/look/places/car_place_controller.h"

engine::Vector3 CarLevelUpCamera::EnableTarget() const { return PlacePosition<CarPlaceController>(); }
