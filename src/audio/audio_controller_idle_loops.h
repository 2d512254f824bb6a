/** @file audio_controller_idle_loops.h The engine idles of the menu scene: garage, claim stage, event car and test drive. */
#pragma once

#include <string>

#include "core/singleton.h"
#include "engine/audio/audio_source.h"
#include "engine/handle.h"

/// A looped engine idle beside a car of the menu scene, reached as the instance of its type.
/// Its source is made with the component (muted when sounds are muted then, and so it stays),
/// paused rather than stopped when the component is disabled, so an enable resumes it. While
/// sounds are muted `PlaySounds` changes nothing.
template <typename T>
class AudioControllerIdleLoop : public Singleton<T> {
public:
    std::string idleAudioClip = "V8A_idle";
    bool IsEnabled = false;

    void PlaySounds();
    void PauseSounds();
    bool CheckEnablePlay() const { return IsEnabled; }
    engine::AudioSource* source() const { return source_.Get(); }

protected:
    void Awake() override;
    void OnEnable() override { PlaySounds(); }
    void OnDisable() override { PauseSounds(); }
    /// Where the source goes; the component's own object unless said otherwise.
    virtual engine::GameObject& SourceObject() { return this->gameObject(); }
    /// Whether `PlaySounds` plays (true) or pauses (false).
    virtual bool ShouldPlay() const { return IsEnabled; }
    void Resume();

    engine::Handle<engine::AudioSource> source_;
};

/// Beside the car shown in the garage; the motor toggle plays and pauses it.
class AudioControllerGarage : public AudioControllerIdleLoop<AudioControllerGarage> {};

/// For the claim stage, its source on the claim place's object.
class AudioControllerClaim : public AudioControllerIdleLoop<AudioControllerClaim> {
protected:
    engine::GameObject& SourceObject() override;
};

/// Beside an event car; disabling it also clears `IsEnabled`.
class AudioControllerEventCar : public AudioControllerIdleLoop<AudioControllerEventCar> {
protected:
    void OnDisable() override;
};

/// In the test drive: plays whatever `IsEnabled` says, and disabling it clears `IsEnabled`.
class AudioControllerTestdriveCar : public AudioControllerIdleLoop<AudioControllerTestdriveCar> {
public:
    bool CheckEnablePlay() const { return false; }

protected:
    bool ShouldPlay() const override { return true; }
    void OnDisable() override;
};

/// The four loops of the menu scene: the garage's on the show-only place, the claim's and the
/// event car's on objects of their own, the test drive's on its place.
namespace IdleLoops {
void AddToMenuScene(engine::Engine& engine);
}
