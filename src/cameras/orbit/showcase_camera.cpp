/** @file showcase_camera.cpp The showcase camera's place. */
#include "cameras/orbit/showcase_camera.h"

#include "car/look/places/car_place_showcase_controller.h"

engine::Vector3 ShowcaseCamera::EnableTarget() const { return PlacePosition<CarPlaceShowcaseController>(); }
