/** @file car_modifier.cpp The running, clock and self-stop of a modifier. */
#include "car/drive/car_modifier.h"

// Drives a modifier through start, steps and stop, changing the enabled flag before each hook
// runs, so a hook that repeats the same call returns at once.
bool CarModifier::Start() {
    if (enabled_) return false;
    enabled_ = true;
    clock_ = 0;
    if (OnStart()) return true;
    enabled_ = false;
    return false;
}

void CarModifier::Stop() {
    if (!enabled_) return;
    enabled_ = false;
    OnStop();
    clock_ = 0;
}

void CarModifier::Tick(float seconds) {
    if (!enabled_) return;
    clock_ += seconds;
    OnStep(seconds);
    // The step may already have stopped the modifier, so the flag is read again; a duration of 0
    // sets no time limit.
    if (enabled_ && duration > 0 && clock_ >= duration) Stop();
}
