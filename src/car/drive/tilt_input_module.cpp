/** @file tilt_input_module.cpp Tilt to steering. */
#include "car/drive/tilt_input_module.h"

#include <algorithm>
#include <cmath>

#include "engine/input.h"

// Turns the device's sideways acceleration into a steering value on each Update, through a pure
// function of tilt, gain and dead zone.
float TiltInputModule::Steering(float tilt, float gain, float deadZone) {
    // A NaN would pass through clamp unchanged and reach the steering.
    if (!std::isfinite(tilt) || !std::isfinite(gain) || !std::isfinite(deadZone)) return 0;
    if (std::fabs(tilt) <= deadZone) return 0;
    // A tilt of 0.5 with dead zone 0.1 and gain 2 gives 0.5 × 0.9 × 2 = 0.9.
    return std::clamp(tilt * (1 - deadZone) * gain, -1.0f, 1.0f);
}

void TiltInputModule::Update() { steering = Steering(engine::Input::Acceleration().x, gain_, deadZone_); }
