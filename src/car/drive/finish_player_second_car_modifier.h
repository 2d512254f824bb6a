/** @file finish_player_second_car_modifier.h Bringing the car to a halt past the finish line. */
#pragma once

#include "car/drive/car_modifier.h"

class CarControl;

/// The run-out of a car that did not win the race outright: with the physics step off, the
/// car drives on at its speed to `kDriveOn` metres past its finish time, then brakes evenly to
/// a halt `kHaltOver` metres further (never beyond trajectory time 0.997), and takes the win or
/// loss pose (wheels straight, or turned to half lock). It runs until the car stands; its start
/// clears the road of traffic.
class FinishPlayerSecondCarModifier : public CarModifier {
public:
    static constexpr float kDriveOn = 35, kHaltOver = 30;

    FinishPlayerSecondCarModifier(CarControl& car, bool win) : car_(car), win_(win) {}
    bool IsWin() const { return win_; }

protected:
    bool OnStart() override;
    void OnStep(float seconds) override;

private:
    CarControl& car_;
    bool win_;
    float brakeAt_ = 0, haltAt_ = 0;  // metres from where the modifier started
    float driven_ = 0, brakeSpeed_ = 0;
};
