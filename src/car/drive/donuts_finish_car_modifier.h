/** @file donuts_finish_car_modifier.h The donuts car's slow-down after the game. */
#pragma once

#include "car/drive/car_modifier.h"

class DonutsCarControl;

/// Over `DURATION` the speed falls evenly from where it was to 0; the car keeps turning as
/// long as it moves.
class DonutsFinishCarModifier : public CarModifier {
public:
    static constexpr float DURATION = 1;

    explicit DonutsFinishCarModifier(DonutsCarControl& car) : car_(car) { duration = DURATION; }

protected:
    bool OnStart() override;
    void OnStop() override;
    void OnStep(float seconds) override;

private:
    DonutsCarControl& car_;
    float from_ = 0;
};
