/** @file start_race_green_light_car_modifier.cpp The squeal's rise and fall. */
#include "car/drive/start_race_green_light_car_modifier.h"

#include <cmath>

#include "car/drive/car_sound.h"

namespace {
ICarSound* SoundOf(engine::GameObject* car) { return car ? ICarSound::Of(*car) : nullptr; }
}  // namespace

// Folds the clock into a triangle wave. At 2.25 s t is 1.2, which is 0.4 past the peak, so the
// volume is 0.4; at 3 s t reaches the period and wraps to 0.
float StartRaceGreenLightCarModifier::VolumeAt(float clock) {
    const float t = clock * 1.6f / DURATION;
    const float period = 2 * MAX_VOLUME;
    const float wrapped = t - std::floor(t / period) * period;
    return MAX_VOLUME - std::fabs(wrapped - MAX_VOLUME);
}

bool StartRaceGreenLightCarModifier::OnStart() {
    volume_ = 0;
    if (ICarSound* sound = SoundOf(car_)) {
        sound->PlayTire();
        // Set right after the squeal starts, so it begins silent instead of at a volume left on
        // the car's sound.
        sound->SetTireVolume(volume_);
    }
    return true;
}

void StartRaceGreenLightCarModifier::OnStep(float) {
    volume_ = VolumeAt(Clock());
    if (ICarSound* sound = SoundOf(car_)) sound->SetTireVolume(volume_);
}

void StartRaceGreenLightCarModifier::OnStop() {
    // Cleared even for a car without a sound, so TireVolume reads 0 once the modifier has stopped.
    volume_ = 0;
    if (ICarSound* sound = SoundOf(car_)) sound->StopTire();
}
