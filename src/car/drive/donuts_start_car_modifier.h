/** @file donuts_start_car_modifier.h The donuts car's run-up into its first donut. */
#pragma once

#include "car/drive/car_modifier.h"
#include "engine/vector3.h"

class DonutsCarControl;

/// Over `DURATION` (sine-out) the speed rises to the start speed; in the one-point game the car
/// also swings from its start pose onto its circle, its yaw from 90 to 0, and the modifier
/// stops itself. In the two-point game the figure's curves pose the car and the game ends the
/// animation when its curve time comes round. The stop sets `Go`.
class DonutsStartCarModifier : public CarModifier {
public:
    static constexpr float DURATION = 2;

    explicit DonutsStartCarModifier(DonutsCarControl& car) : car_(car) { duration = DURATION; }

protected:
    bool OnStart() override;
    void OnStop() override;
    void OnStep(float seconds) override;

private:
    DonutsCarControl& car_;
    engine::Vector3 from_;
};
