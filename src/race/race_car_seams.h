/** @file race_car_seams.h What the race cars do not do for themselves yet: start, finish, drop checkpoints, count drifts. */
#pragma once

#include <vector>

class CarControl;
class RaceController;

/// SEAM: each of these becomes the car controls' own work (the finish on "FinishPoint", the
/// start on `Go`, the dropped checkpoints, the drift counters). Every step is a no-op for a car
/// that already did it itself, so the cars can take it over without the controller changing.
namespace RaceCarSeams {

/// `Go`: every car that has not started starts (a bot after its delay).
void StartCars(const std::vector<CarControl*>& cars);
/// A car past its lane's finish time that has not counted its finish counts it now: the
/// player's car as the finish line does (time, `ValidateFinishTime`, `FinishStarted`).
void FinishCars(RaceController& race, const std::vector<CarControl*>& cars, CarControl* player);
/// A bot past the next of its checkpoint times that it has not dropped yet drops it.
/// `dropped` counts the drops of each bot, in the order of `bots`.
void DropCheckpoints(RaceController& race, const std::vector<CarControl*>& bots, const std::vector<int>& dropped);

/// The drift counters the drift goals judge.
struct DriftTotals {
    int driftingCounter = 0;
    float drifMetersContinuousMax = 0;
    float drifMetersTotal = 0;
    int zigZagCount = 0;
};
DriftTotals PlayerDriftTotals(const CarControl& player);

}  // namespace RaceCarSeams
