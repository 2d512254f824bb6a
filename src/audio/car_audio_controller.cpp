/** @file car_audio_controller.cpp The race car's sound distances from the race camera. */
#include "audio/car_audio_controller.h"

#include <algorithm>
#include <cmath>

#include "race/screens/camera/race_camera.h"

void CarAudioController::Start() {
    if (!RaceCamera::IsInstantiated()) return;
    const RaceCamera& camera = *RaceCamera::Instance();
    if (!camera.raceSettings) return;
    minDistance = camera.raceSettings->minDistance;
    maxDistance = camera.raceSettings->maxDistance;
}

void CarAudioController::SetTachometerNormalize(float value) {
    tachometerNormalize_ = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}
