/** @file audio_controller_behaviour_race.cpp The in-race ambience loop. */
#include "audio/audio_controller_behaviour_race.h"

#include <algorithm>

#include "audio/audio_controller.h"
#include "car/drive/car_control.h"

AudioControllerBehaviourRace* AudioControllerBehaviourRace::Create(CarControl& car) {
    if (!AudioController::IsInstantiated()) return nullptr;
    AudioController& audio = *AudioController::Instance();
    auto* behaviour = audio.gameObject().GetComponent<AudioControllerBehaviourRace>();
    if (!behaviour) behaviour = &audio.gameObject().AddComponent<AudioControllerBehaviourRace>();
    behaviour->car_ = car.GetHandle<CarControl>();
    audio.StartPlay(true, kLoopId, true, behaviour->Volume());
    return behaviour;
}

void AudioControllerBehaviourRace::Stop() {
    if (!AudioController::IsInstantiated()) return;
    AudioController& audio = *AudioController::Instance();
    audio.StopPlay(kLoopId);
    if (auto* behaviour = audio.gameObject().GetComponent<AudioControllerBehaviourRace>())
        engine::Engine::Current().Destroy(*behaviour);
}

float AudioControllerBehaviourRace::Volume() const {
    const CarControl* car = car_.Get();
    if (!car || car->carParams().speedMax <= 0) return 0;
    return std::clamp(car->speed / car->carParams().speedMax, 0.0f, 1.0f);
}

void AudioControllerBehaviourRace::Update() {
    if (!AudioController::IsInstantiated()) return;
    const auto& loops = AudioController::Instance()->loopedSounds();
    auto it = loops.find(kLoopId);
    if (it != loops.end()) engine::Engine::Current().audio().SetVolume(it->second, Volume());
}

void AudioControllerBehaviourRace::OnDestroy() { car_.Reset(); }
