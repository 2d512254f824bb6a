/** @file car_place_utils.cpp Shared steps of the car places. */
#include "car/look/places/car_place_utils.h"

#include "car/look/car_events.h"

namespace CarPlaceUtils {

// Gives the car places their common look settings and sends light and smoke states to a car as
// separate events. The settings are handed over when a car is constructed, while the switch works
// on an existing car.
CarVisualSettings ShowSettings(float steerAngle, int bodyTextureResolution) {
    CarVisualSettings s;
    s.defaultSteerAngle = steerAngle;
    s.bodyTextureResolution = bodyTextureResolution;
    s.idleSmoke = false;
    return s;
}

void SwitchLights(Car& car, bool lights, bool idleSmoke) {
    BrakeLightEvent brake(lights);
    car.Dispatch(brake);
    FrontLightEvent front(lights);
    car.Dispatch(front);
    ParkingLightEvent parking(lights);
    car.Dispatch(parking);
    IdleSmokeActiveEvent smoke(idleSmoke);
    car.Dispatch(smoke);
}

}  // namespace CarPlaceUtils
