/** @file start_standing_player_car_modifier.h The standing start: the car rolls up to its line. */
#pragma once

#include "car/drive/car_modifier.h"

class CarControl;

/// Lasts 3 s: the car is put a little behind its start time and eases (sine out) onto it; the
/// stop leaves it exactly on its start time. The start-line camera reads `duration`.
class StartStandingPlayerCarModifier : public CarModifier {
public:
    static constexpr float DURATION = 3;
    static constexpr float kBehind = 0.01f;  ///< trajectory time behind the start

    explicit StartStandingPlayerCarModifier(CarControl& car) : car_(car) { duration = DURATION; }

    /// The trajectory time of the car at the clock.
    static float TimeAt(float startTime, float clock);

protected:
    bool OnStart() override;
    void OnStep(float seconds) override;
    void OnStop() override;

private:
    CarControl& car_;
};
