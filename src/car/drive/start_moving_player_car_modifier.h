/** @file start_moving_player_car_modifier.h The rolling start: the car sets off already moving. */
#pragma once

#include "car/drive/car_modifier.h"

class CarControl;

/// For `ANIMATION_REACH_TIME` the car drives itself: it starts at `START_MOVING_SPEED` in the
/// third gear (the last one of a car with fewer), started and overrunning; the stop hands it back.
class StartMovingPlayerCarModifier : public CarModifier {
public:
    static constexpr float ANIMATION_REACH_TIME = 2;
    static constexpr float START_MOVING_SPEED = 30;
    static constexpr int kGear = 2;  // the third gear, counted from 0

    explicit StartMovingPlayerCarModifier(CarControl& car) : car_(car) { duration = ANIMATION_REACH_TIME; }

protected:
    bool OnStart() override;
    void OnStop() override;

private:
    CarControl& car_;
};
