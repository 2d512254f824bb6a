/** @file keyboard_input_module.h Driving by keys: arrows steer, Space or Up fires nitro, A and D drift. */
#pragma once

#include "car/drive/car_input_module.h"

/// The keyboard mode, and the gamepad, whose buttons arrive as the same keys.
class KeyboardInputModule : public CarInputModule {
public:
    void Reset() override;
    void Update() override;
};
