/** @file false_start_brake_loose_car_modifier.h The brake car's loss after a false start. */
#pragma once

#include "car/drive/car_modifier.h"

class BrakeRaceCarControl;

/// For `DURATION` the car, physics step off, slows evenly from its speed to a standstill along
/// its spline while its body slews `kSlewDegrees` off the heading (sine-out); at the end the
/// brake race moves on to `AfterFinish`.
class FalseStartBrakeLooseCarModifier : public CarModifier {
public:
    static constexpr float DURATION = 2;
    static constexpr float kSlewDegrees = 25;

    explicit FalseStartBrakeLooseCarModifier(BrakeRaceCarControl& car) : car_(car) {
        duration = DURATION;
    }

protected:
    bool OnStart() override;
    void OnStop() override;
    void OnStep(float seconds) override;

private:
    BrakeRaceCarControl& car_;
    float startSpeed_ = 0;
};
