/** @file garage_car_wheels_controller.h The wheels of a menu car: steering, tyre smoke and skid marks. */
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/particle_system.h"

/// On the root of a menu car; makes its tyre-smoke emitter when it wakes.
class GarageCarWheelsController : public engine::Component {
public:
    bool isJitter = false;
    bool drawSkidmarks = false;
    engine::Handle<engine::ParticleSystem> skidsmoke;

    /// Turns the front wheels (degrees).
    void SetSteerAngle(float degrees);
    float steerAngle() const { return steerAngle_; }
    /// Plays or stops the tyre smoke.
    void SetDrawSkidsmoke(bool on);
    bool drawSkidsmoke() const { return drawSkidsmoke_; }

protected:
    void Awake() override;

private:
    float steerAngle_ = 0;
    bool drawSkidsmoke_ = false;
};
