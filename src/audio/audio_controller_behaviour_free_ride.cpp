/** @file audio_controller_behaviour_free_ride.cpp The free ride's ambience loop. */
#include "audio/audio_controller_behaviour_free_ride.h"

#include <algorithm>

#include "audio/audio_controller.h"
#include "car/drive/free_ride_car_control.h"
#include "engine/engine.h"
#include "engine/game_object.h"

AudioControllerBehaviourFreeRide* AudioControllerBehaviourFreeRide::Create(FreeRideCarControl& car) {
    if (!AudioController::IsInstantiated()) return nullptr;
    AudioController& audio = *AudioController::Instance();
    auto* behaviour = audio.gameObject().GetComponent<AudioControllerBehaviourFreeRide>();
    if (!behaviour) behaviour = &audio.gameObject().AddComponent<AudioControllerBehaviourFreeRide>();
    behaviour->car_ = car.GetHandle<FreeRideCarControl>();
    audio.StartPlay(true, kLoopId, true, behaviour->Volume());
    return behaviour;
}

void AudioControllerBehaviourFreeRide::Stop() {
    if (!AudioController::IsInstantiated()) return;
    AudioController& audio = *AudioController::Instance();
    audio.StopPlay(kLoopId);
    if (auto* behaviour = audio.gameObject().GetComponent<AudioControllerBehaviourFreeRide>())
        engine::Engine::Current().Destroy(*behaviour);
}

float AudioControllerBehaviourFreeRide::Volume() const {
    const FreeRideCarControl* car = car_.Get();
    if (!car || !(car->maxSpeed > 0)) return 0;
    return std::clamp(car->Speed() / car->maxSpeed, 0.0f, 1.0f);
}

void AudioControllerBehaviourFreeRide::Update() {
    if (!AudioController::IsInstantiated()) return;
    const auto& loops = AudioController::Instance()->loopedSounds();
    auto it = loops.find(kLoopId);
    if (it != loops.end()) engine::Engine::Current().audio().SetVolume(it->second, Volume());
}

void AudioControllerBehaviourFreeRide::OnDestroy() { car_.Reset(); }
