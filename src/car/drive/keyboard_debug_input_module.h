/** @file keyboard_debug_input_module.h The keypad driving of debug builds. */
#pragma once

#include "car/drive/car_input_module.h"

/// Keypad 1 and 3 drift left and right, 4 and 6 steer, 8 fires nitro. It never clears the drift
/// and nitro flags itself.
class KeyboardDebugInputModule : public CarInputModule {
public:
    void Reset() override;
    void IgnoreSteering() override;
    void Update() override;
};
