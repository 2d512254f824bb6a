/** @file automatic_driver_module.h The driver of bots without a replay, and of recorded runs. */
#pragma once

#include "car/drive/car_input_module.h"

/// Full throttle always (the car control's default). Nitro when the tank is full or the car is
/// in a nitro zone; round a slower car ahead in its lane onto a free neighbour lane (the left one
/// first) where lane changes are allowed, straight otherwise. The car control fills in what it
/// sees before each `Update`.
class AutomaticDriverModule : public CarInputModule {
public:
    bool tankFull = false;
    bool inNitroZone = false;
    bool nitroBurning = false;
    bool slowerCarAhead = false;
    bool leftLaneFree = false;
    bool rightLaneFree = false;
    bool canChangeLane = true;

    void Update() override;
};
