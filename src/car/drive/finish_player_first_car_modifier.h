/** @file finish_player_first_car_modifier.h Driving on past the line at the finish speed. */
#pragma once

#include "car/drive/car_modifier.h"

class CarControl;

/// Keeps the car's speed from the finish until it has driven `DISTANCE` metres (or the distance
/// left to the end of its lane, when shorter), then stops itself. A car slower than 1 m/s would
/// take ages over it: it stops at once.
class FinishPlayerFirstCarModifier : public CarModifier {
public:
    static constexpr float DISTANCE = 70;
    static constexpr float kSlowestSpeed = 1;

    /// `metersLeft`: the distance to trajectory time 0.997 on the car's lane (measured anew at
    /// the start when the car is on a lane).
    FinishPlayerFirstCarModifier(CarControl& car, float metersLeft) : car_(car), metersLeft_(metersLeft) {}
    void SetMetersLeft(float metres) { metersLeft_ = metres; }

protected:
    bool OnStart() override;
    void OnStep(float seconds) override;

private:
    CarControl& car_;
    float metersLeft_;
    float speed_ = 0, driven_ = 0, goal_ = 0;
};
