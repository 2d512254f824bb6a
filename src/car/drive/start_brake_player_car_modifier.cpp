/** @file start_brake_player_car_modifier.cpp The eased roll to the brake race's start. */
#include "car/drive/start_brake_player_car_modifier.h"

#include <algorithm>
#include <cmath>

#include "car/drive/brake_race_car_control.h"

// Places the car on its spline from the modifier's clock, easing from kLead short of the start
// time up to it, with physics off from OnStart until OnStop so that the two do not both move the
// car.
float StartBrakePlayerCarModifier::TimeAt(float startTime, float clock) {
    const float f = std::clamp(clock / DURATION, 0.0f, 1.0f);
    // At clock 0.75, f is 0.5 and the sine about 0.707, so a start time of 0.1 gives 0.098 +
    // 0.00141 = 0.09941.
    return startTime - kLead + kLead * std::sin(f * 1.57079632679f);
}

bool StartBrakePlayerCarModifier::OnStart() {
    car_.isCalcPhysics = false;
    car_.SetPositionAndRotation(TimeAt(car_.startTime, 0));
    return true;
}

void StartBrakePlayerCarModifier::OnStep(float) {
    car_.SetPositionAndRotation(TimeAt(car_.startTime, Clock()));
}

void StartBrakePlayerCarModifier::OnStop() {
    car_.SetPositionAndRotation(car_.startTime);
    car_.isCalcPhysics = true;
}
