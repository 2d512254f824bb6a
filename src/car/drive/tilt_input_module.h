/** @file tilt_input_module.h Steering by tilting the device. */
#pragma once

#include "car/drive/car_input_module.h"

/// The sideways acceleration steers: inside plus or minus the dead zone it reads 0, beyond it is
/// scaled by (1 - dead zone) and by the gain, and held within -1 and 1.
class TiltInputModule : public CarInputModule {
public:
    TiltInputModule(float gain, float deadZone) : gain_(gain), deadZone_(deadZone) {}
    void SetSensitivity(float gain, float deadZone) {
        gain_ = gain;
        deadZone_ = deadZone;
    }
    void Update() override;
    static float Steering(float tilt, float gain, float deadZone);

private:
    float gain_;
    float deadZone_;
};
