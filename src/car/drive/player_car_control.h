/** @file player_car_control.h The player's race car control: its input steers, fires nitro and counts. */
#pragma once

#include "car/drive/car_control.h"

class CarInput;

/// Each physics step reads the car's input (its replay while the input is inactive), steers
/// across the lanes, burns nitro, drives along its lane and counts the race's totals.
class PlayerCarControl : public CarControl {
public:
    PlayerCarControl() { followsTrajectory = true; }

    CarInput* input = nullptr;
    /// Nitro burnt in this race, in seconds and metres; metres driven; jumps.
    float totalNitroSeconds = 0;
    float totalNitroLenght = 0;
    float totalMeters = 0;
    int jumpCount = 0;

    /// The nitro tank of the car's parameters (the events go to `carEvents`).
    void InitModifiers() override;
    /// Also empties the tank and clears the totals.
    void ResetParams() override;

protected:
    void FixedUpdate() override;
};
