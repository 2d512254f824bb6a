/** @file false_start_brake_loose_car_modifier.cpp The false start's slide to a halt. */
#include "car/drive/false_start_brake_loose_car_modifier.h"

#include <algorithm>
#include <cmath>

#include "car/drive/brake_race.h"
#include "car/drive/brake_race_car_control.h"

// Takes the car's motion over from the physics step, fades its starting speed to 0 by the clock
// while the body slews, and moves the race on when it stops.
bool FalseStartBrakeLooseCarModifier::OnStart() {
    car_.isCalcPhysics = false;
    startSpeed_ = car_.speed;
    return true;
}

void FalseStartBrakeLooseCarModifier::OnStep(float seconds) {
    const float f = std::clamp(Clock() / DURATION, 0.0f, 1.0f);
    car_.speed = startSpeed_ * (1 - f);
    // At half time f is 0.5, so the body is already 25 × 0.707, about 17.7 degrees off, with half
    // the speed left.
    car_.lossYaw = kSlewDegrees * std::sin(f * 1.57079632679f);
    if (car_.speed * seconds > 0) {
        car_.MoveAlong(car_.speed * seconds);
    } else {
        // At f = 1 there are no metres to drive, so the car is posed where it stands, with the
        // last `lossYaw` already set.
        car_.SetPositionAndRotation(car_.trajectoryTime);
    }
}

void FalseStartBrakeLooseCarModifier::OnStop() {
    car_.speed = 0;
    if (IBrakeRace* race = IBrakeRace::Current()) race->SetPhase(RacePhase::AfterFinish);
}
