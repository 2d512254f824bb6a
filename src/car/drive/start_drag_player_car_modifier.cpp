/** @file start_drag_player_car_modifier.cpp Spinning the wheels up and letting them fall back. */
#include "car/drive/start_drag_player_car_modifier.h"

#include <algorithm>

#include "car/drive/car_sound.h"

namespace {
// A null car gives null, and the callers test the result, so the spin itself runs without a sound
// to drive.
ICarSound* SoundOf(engine::GameObject* car) { return car ? ICarSound::Of(*car) : nullptr; }
}  // namespace

bool StartDragPlayerCarModifier::OnStart() {
    wheelRPM = kStartRpm;
    if (ICarSound* sound = SoundOf(car_)) {
        sound->SwitchEngineSound("launch");
        sound->PlayTire();
    }
    // Sets the sound for the starting 10 rpm at once, before a step has run: pitch 0.64 and tyre
    // volume 0.05.
    Sound();
    return true;
}

void StartDragPlayerCarModifier::OnStop() {
    if (ICarSound* sound = SoundOf(car_)) {
        sound->StopTire();
        sound->SwitchEngineSound("idle");
    }
}

void StartDragPlayerCarModifier::Sound() const {
    if (ICarSound* sound = SoundOf(car_)) {
        sound->SetEnginePitch(EnginePitch());
        sound->SetTireVolume(TireVolume());
    }
}

void StartDragPlayerCarModifier::AddWheelRPM() {
    // A blip is ignored while the modifier is not enabled; at 190 rpm it adds only 10, as the sum
    // is held at 200.
    if (Enabled()) wheelRPM = std::clamp(wheelRPM + kAddRpm, 0.0f, kMaxRpm);
}

void StartDragPlayerCarModifier::OnStep(float seconds) {
    // The part of this step that still lies in the rise.
    const float rising = std::clamp(kRiseTime - (Clock() - seconds), 0.0f, seconds);
    // A 0.1 s step ending at clock 0.35 began at 0.25, so rising is 0.05 and the change is 180 ×
    // 0.05 - 3 × 0.1 = 8.7 rpm.
    wheelRPM = std::clamp(wheelRPM + kRiseRate * rising - kDecayRate * seconds, 0.0f, kMaxRpm);
    Sound();
}

void StartDragPlayerCarModifier::ResetCarParamsToDefault() {
    // Stopped before the zero is written, so the spin has ended by the time the wheels are set to
    // stand.
    Stop();
    wheelRPM = 0;
}
