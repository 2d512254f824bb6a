/** @file garage_view_camera.cpp The garage camera's place. */
#include "cameras/orbit/garage_view_camera.h"

#include "car/look/places/car_place_controller.h"

engine::Vector3 GarageViewCamera::EnableTarget() const { return PlacePosition<CarPlaceController>(); }
