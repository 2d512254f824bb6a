/** @file donuts_finish_car_modifier.cpp The even slow-down to a stop. */
#include "car/drive/donuts_finish_car_modifier.h"

#include <algorithm>

#include "car/drive/donuts_car_control.h"

// Scales the speed captured at the start by the share of `DURATION` still left, so 8 is down to 4
// at half time; the stop sets exactly 0.
bool DonutsFinishCarModifier::OnStart() {
    from_ = car_.speed;
    return true;
}

void DonutsFinishCarModifier::OnStep(float) {
    car_.speed = from_ * (1 - std::clamp(Clock() / DURATION, 0.0f, 1.0f));
}

void DonutsFinishCarModifier::OnStop() {
    car_.speed = 0;
}
