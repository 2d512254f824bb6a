/** @file joystick_input_module.h Driving by an on-screen stick: the first finger steers. */
#pragma once

#include <vector>

#include "car/drive/car_input_module.h"
#include "car/drive/touch_data.h"

/// The stick sits at `kCentre` of the screen width (lower left); the finger that came down
/// first steers by how far it is left or right of the stick, full lock at `kRadius` of the
/// screen width. Every other finger swipes, as in the touch mode: up fires nitro, left and
/// right drift that way.
class JoystickInputModule : public CarInputModule {
public:
    static constexpr float kCentre = 0.15f, kRadius = 0.1f;
    static constexpr float kSwipeFraction = 0.08f;

    void Reset() override;
    void Update() override;
    /// The steering of a stick finger at x on a screen that wide.
    static float Steering(float x, float screenWidth);

private:
    std::vector<TouchData> touches_;
};
