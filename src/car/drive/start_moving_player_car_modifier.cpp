/** @file start_moving_player_car_modifier.cpp The rolling start's set-up and hand-back. */
#include "car/drive/start_moving_player_car_modifier.h"

#include <algorithm>

#include "car/drive/car_control.h"

bool StartMovingPlayerCarModifier::OnStart() {
    car_.speed = START_MOVING_SPEED;
    car_.isStarted = true;
    car_.isOverrunning = true;
    car_.gearChangeTimeout = 0;
    const int last = std::max(0, car_.carParams().transmission.NumOfGears() - 1);
    car_.ApplyTransmission(std::min(kGear, last));
    car_.gearChangeTimeout = 0;  // it sets off in that gear, not shifting into it
    return true;
}

void StartMovingPlayerCarModifier::OnStop() { car_.isOverrunning = false; }
