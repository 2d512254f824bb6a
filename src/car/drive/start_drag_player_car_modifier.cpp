/** @file start_drag_player_car_modifier.cpp Spinning the wheels up and letting them fall back. */
#include "car/drive/start_drag_player_car_modifier.h"

#include <algorithm>

bool StartDragPlayerCarModifier::OnStart() {
    wheelRPM = kStartRpm;
    return true;
}

void StartDragPlayerCarModifier::AddWheelRPM() {
    if (Enabled()) wheelRPM = std::clamp(wheelRPM + kAddRpm, 0.0f, kMaxRpm);
}

void StartDragPlayerCarModifier::OnStep(float seconds) {
    // The part of this step that still lies in the rise.
    const float rising = std::clamp(kRiseTime - (Clock() - seconds), 0.0f, seconds);
    wheelRPM = std::clamp(wheelRPM + kRiseRate * rising - kDecayRate * seconds, 0.0f, kMaxRpm);
}

void StartDragPlayerCarModifier::ResetCarParamsToDefault() {
    Stop();
    wheelRPM = 0;
}
