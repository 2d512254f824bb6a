/** @file start_standing_player_car_modifier.cpp The roll up to the start line. */
#include "car/drive/start_standing_player_car_modifier.h"

#include <algorithm>
#include <cmath>

#include "car/drive/car_control.h"

// Rolls the car up to its start time along a quarter sine of the modifier's clock: OnStart places
// it, OnStep moves it on, and OnStop sets the exact end whatever the last step reached.
float StartStandingPlayerCarModifier::TimeAt(float startTime, float clock) {
    // A start time below kBehind, such as 0.005, begins at 0, so the trajectory time is not
    // negative and the roll is shorter.
    const float from = std::max(0.0f, startTime - kBehind);
    const float u = std::clamp(clock / DURATION, 0.0f, 1.0f);
    // With a start time of 0.05, half time gives 0.04 + 0.01 × 0.707 = 0.04707.
    return from + (startTime - from) * std::sin(u * 1.57079633f);
}

bool StartStandingPlayerCarModifier::OnStart() {
    car_.SetPositionAndRotation(TimeAt(car_.startTime, 0));
    return true;
}

void StartStandingPlayerCarModifier::OnStep(float) { car_.MoveTo(TimeAt(car_.startTime, Clock())); }

void StartStandingPlayerCarModifier::OnStop() { car_.SetPositionAndRotation(car_.startTime); }
