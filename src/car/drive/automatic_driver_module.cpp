/** @file automatic_driver_module.cpp The automatic driver's choices. */
#include "car/drive/automatic_driver_module.h"

// Turns what the car control saw into a steering side and a nitro wish, which stays raised until
// the caller clears it.
void AutomaticDriverModule::Update() {
    if (!nitroBurning && (tankFull || inNitroZone)) isNitro = true;
    steering = 0;
    if (slowerCarAhead && canChangeLane) {
        if (leftLaneFree) {
            steering = -1;
        } else if (rightLaneFree) {
            steering = 1;
        }
    }
}
