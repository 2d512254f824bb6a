/** @file audio_controller_behaviour_race.cpp The in-race ambience loop. */
#include "audio/audio_controller_behaviour_race.h"

#include <algorithm>

#include "audio/audio_controller.h"
#include "car/drive/car_control.h"

// Runs a single looping ambience sound through the shared audio controller and ties its volume to
// a car's speed. Create reuses or adds the one behaviour, points it at the car and starts the
// loop; Update then pushes a fresh volume, and Stop ends both the loop and the component. The
// static handle lets Create and Stop find the same behaviour.
AudioControllerBehaviourRace* AudioControllerBehaviourRace::Create(CarControl& car) {
    if (!AudioController::IsInstantiated()) return nullptr;
    AudioController& audio = *AudioController::Instance();
    // A second start follows the new car with the one behaviour.
    AudioControllerBehaviourRace* behaviour = _instance.Get();
    if (!behaviour) behaviour = &audio.gameObject().AddComponent<AudioControllerBehaviourRace>();
    _instance = behaviour->GetHandle<AudioControllerBehaviourRace>();
    behaviour->car_ = car.GetHandle<CarControl>();
    audio.StartPlay(true, sound, true, 1);
    // Sets the volume straight away instead of leaving the loop at its starting level until the
    // next update.
    behaviour->Update();
    return behaviour;
}

void AudioControllerBehaviourRace::Stop() {
    if (AudioController::IsInstantiated()) AudioController::Instance()->StopPlay(sound);
    if (AudioControllerBehaviourRace* behaviour = _instance.Get()) engine::Engine::Current().Destroy(*behaviour);
    _instance.Reset();
}

float AudioControllerBehaviourRace::Volume() const {
    const CarControl* car = car_.Get();
    // With maxSpeed at 100, a speed of 50 gives 0.5 and 130 is clamped to 1. A lost car or a
    // maxSpeed that isn't positive gives silence.
    if (!car || !(maxSpeed > 0)) return 0;
    return std::clamp(car->speed / maxSpeed, 0.0f, 1.0f);
}

void AudioControllerBehaviourRace::Update() {
    if (!AudioController::IsInstantiated()) return;
    AudioController::Instance()->SetVolume(sound, Volume());
}

void AudioControllerBehaviourRace::OnDestroy() {
    car_.Reset();
    if (_instance.Get() == this || !_instance) _instance.Reset();
}
