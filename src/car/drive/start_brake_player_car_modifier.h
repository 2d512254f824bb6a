/** @file start_brake_player_car_modifier.h The brake car's roll onto its start line. */
#pragma once

#include "car/drive/car_modifier.h"

class BrakeRaceCarControl;

/// For 1.5 s the car rolls, easing out (sine), from just short of its start time (`kLead` of
/// the spline) to it, with its physics step off; the stop leaves it on the start time with the
/// physics step back on, ready for the lights.
class StartBrakePlayerCarModifier : public CarModifier {
public:
    static constexpr float DURATION = 1.5f;
    static constexpr float kLead = 0.002f;

    explicit StartBrakePlayerCarModifier(BrakeRaceCarControl& car) : car_(car) {
        duration = DURATION;
    }

    /// The spline parameter at a clock reading of the roll.
    static float TimeAt(float startTime, float clock);

protected:
    bool OnStart() override;
    void OnStop() override;
    void OnStep(float seconds) override;

private:
    BrakeRaceCarControl& car_;
};
