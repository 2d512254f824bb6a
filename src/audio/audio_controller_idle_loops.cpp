/** @file audio_controller_idle_loops.cpp Making, playing and pausing the menu scene's engine idles. */
#include "audio/audio_controller_idle_loops.h"

#include "car/look/places/claim_place_controller.h"
#include "core/resources_manager.h"
#include "state/game_settings.h"
#include "state/global_data.h"

namespace {
// Gives each menu loop component one looping audio source and moves it between playing and paused.
// Awake makes the source; PlaySounds asks ShouldPlay and then either resumes or pauses, and the
// enable and disable hooks go through the same calls. The derived types vary only where the source
// sits and what enabling or disabling means.
bool MutedSounds() { return GlobalData::GameSettings && GlobalData::GameSettings->MuteSounds; }
}  // namespace

template <typename T>
void AudioControllerIdleLoop<T>::Awake() {
    Singleton<T>::Awake();
    auto& made = SourceObject().template AddComponent<engine::AudioSource>();
    // Starting is left to PlaySounds, so a new source stays quiet until ShouldPlay agrees.
    made.playOnAwake = false;
    made.mute = MutedSounds();
    made.loop = true;
    made.volume = 1;
    made.clip = ResourcesManager::Load<engine::AudioClip>("Sounds/{0}", {idleAudioClip});
    source_ = made.template GetHandle<engine::AudioSource>();
}

template <typename T>
void AudioControllerIdleLoop<T>::Resume() {
    engine::AudioSource* loop = source_.Get();
    if (!loop) return;
    // Paused and stopped need different calls: UnPause carries on from the held position, Play
    // starts a stopped loop, and a loop already playing is left alone.
    if (loop->isPaused()) {
        loop->UnPause();
    } else if (!loop->isPlaying()) {
        loop->Play();
    }
}

template <typename T>
void AudioControllerIdleLoop<T>::PlaySounds() {
    if (MutedSounds() || !source_) return;
    if (ShouldPlay()) {
        Resume();
    } else {
        PauseSounds();
    }
}

template <typename T>
void AudioControllerIdleLoop<T>::PauseSounds() {
    if (engine::AudioSource* loop = source_.Get()) loop->Pause();
}

// The template's members are defined in this source file, so each loop type is instantiated here;
// a new type without such a line would fail to link.
template class AudioControllerIdleLoop<AudioControllerGarage>;
template class AudioControllerIdleLoop<AudioControllerClaim>;
template class AudioControllerIdleLoop<AudioControllerEventCar>;
template class AudioControllerIdleLoop<AudioControllerTestdriveCar>;

engine::GameObject& AudioControllerClaim::SourceObject() {
    ClaimPlaceController* place = ClaimPlaceController::InstanceIfAny();
    // The engine-wide search covers a place that exists but isn't registered as the instance; with
    // no place at all the source goes on this component's own object.
    if (!place && engine::Engine::Exists()) place = engine::Engine::Current().FindObjectOfType<ClaimPlaceController>();
    return place ? place->gameObject() : gameObject();
}

void AudioControllerEventCar::OnDisable() {
    PauseSounds();
    // With the flag cleared, the next enable pauses rather than resumes until something sets
    // IsEnabled again.
    IsEnabled = false;
}

void AudioControllerTestdriveCar::OnDisable() {
    PauseSounds();
    // ShouldPlay ignores this flag here, so the next enable still resumes the loop.
    IsEnabled = false;
}

namespace IdleLoops {
namespace {
// The places are hidden until their screens show them, so hidden objects count too.
engine::GameObject* Place(engine::Engine& e, const std::string& name) {
    for (engine::GameObject* object : e.AllObjects())
        if (object->name() == name) return object;
    return nullptr;
}
}  // namespace

void AddToMenuScene(engine::Engine& e) {
    if (engine::GameObject* showOnly = Place(e, "ShowOnlyCarPlace")) showOnly->AddComponent<AudioControllerGarage>();
    e.CreateObject("AudioControllerClaim").AddComponent<AudioControllerClaim>();
    e.CreateObject("AudioControllerEventCar").AddComponent<AudioControllerEventCar>();
    if (engine::GameObject* testDrive = Place(e, "TestDriveCarPlace")) testDrive->AddComponent<AudioControllerTestdriveCar>();
}

}  // namespace IdleLoops
