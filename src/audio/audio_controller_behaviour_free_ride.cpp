/** @file audio_controller_behaviour_free_ride.cpp The free ride's ambience loop. */
#include "audio/audio_controller_behaviour_free_ride.h"

#include <algorithm>

#include "audio/audio_controller.h"
#include "car/drive/free_ride_car_control.h"
#include "engine/engine.h"
#include "engine/game_object.h"

// Runs the looping wind sound of a free ride and sets its volume from the car's speed. `Create`
// reuses or adds the one behaviour held in `_instance`, points it at the car and starts the loop,
// `Update` passes `Volume` to the audio controller, and `Stop` ends both loop and behaviour.
AudioControllerBehaviourFreeRide* AudioControllerBehaviourFreeRide::Create(FreeRideCarControl& car) {
    if (!AudioController::IsInstantiated()) return nullptr;
    AudioController& audio = *AudioController::Instance();
    // A second start follows the new car with the one behaviour.
    AudioControllerBehaviourFreeRide* behaviour = _instance.Get();
    if (!behaviour) behaviour = &audio.gameObject().AddComponent<AudioControllerBehaviourFreeRide>();
    _instance = behaviour->GetHandle<AudioControllerBehaviourFreeRide>();
    behaviour->car_ = car.GetHandle<FreeRideCarControl>();
    audio.StartPlay(true, sound, true, 1);
    // The loop starts at volume 1, so this sets the car's real share at once.
    behaviour->Update();
    return behaviour;
}

void AudioControllerBehaviourFreeRide::Stop() {
    if (AudioController::IsInstantiated()) AudioController::Instance()->StopPlay(sound);
    if (AudioControllerBehaviourFreeRide* behaviour = _instance.Get()) engine::Engine::Current().Destroy(*behaviour);
    _instance.Reset();
}

float AudioControllerBehaviourFreeRide::Volume() const {
    const FreeRideCarControl* car = car_.Get();
    // Written as a negation so that a NaN top speed also gives 0, as zero and negative ones do.
    if (!car || !(car->maxSpeed > 0)) return 0;
    // Speed 30 of 60 gives 0.5, and 75 of 60 is held at 1.
    return std::clamp(car->Speed() / car->maxSpeed, 0.0f, 1.0f);
}

void AudioControllerBehaviourFreeRide::Update() {
    if (!AudioController::IsInstantiated()) return;
    AudioController::Instance()->SetVolume(sound, Volume());
}

void AudioControllerBehaviourFreeRide::OnDestroy() {
    car_.Reset();
    // Leaves the handle alone when it already points to another live behaviour.
    if (_instance.Get() == this || !_instance) _instance.Reset();
}
