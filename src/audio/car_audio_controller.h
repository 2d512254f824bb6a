/** @file car_audio_controller.h The race car's engine and tyre sound, and its gear, crash and nitro sounds. */
#pragma once

#include <array>
#include <map>
#include <string>

#include "audio/car_engine_loops.h"
#include "car/drive/car_sound.h"
#include "core/utils/value_bounds.h"
#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"

class Car;
class CarControl;
namespace Events {
class Event;
}

/// Three engine loops play at once on the car, the current key's alone audible. Before `Go` the
/// start minigame or the brake start drives the pitch; from `Go` to the finish the race loop
/// follows gear and speed and the tyres squeal with drift, steering and a first-gear move. All
/// sources are fully 3D on the car's object, without Doppler effect.
class CarAudioController : public engine::Component, public ICarSound {
public:
    static constexpr const char* IDLE = CarEngineLoops::IDLE;
    static constexpr const char* LAUNCH = CarEngineLoops::LAUNCH;
    static constexpr const char* RACE = CarEngineLoops::RACE;
    static constexpr const char* TIRE_SQUEAL_NAME = "tire_squeal";
    static constexpr const char* GEAR_NAME = "gear";
    static constexpr const char* CRASH_NAME = "crash";
    static constexpr const char* NITRO_START_NAME = "nitro_start";
    enum class AudioType { None = 0, Gear = 1, Tire = 2, Crash = 4, Nitro = 8 };

    /// The sound rpm range of each gear, by gear index.
    std::array<ValueBounds<float>, 7> rpmSounds{{{4000, 7000, 0}, {4500, 6500, 0}, {5000, 7000, 0}, {5500, 7500, 0},
                                                 {6000, 8500, 0}, {7000, 9000, 0}, {7500, 9000, 0}}};
    bool engineRaceSimulation = false;
    bool engineSteadySimulationRace = false;
    bool engineSteadySimulationBrake = false;
    bool tyreRaceSimulation = false;
    bool tireManual = false;
    std::string engineSoundKey;
    float rpm = 0;
    float idlePitchMin = 1, idlePitchMax = 1, idleTime = 3;
    float launchPitchMin = 0.5f, launchPitchMax = 1.5f;
    float tireVolumeMin = 0.2f, tireVolumeMax = 1;
    float pitchMin = 0.3f, pitchMax = 1.8f;

    /// Binds the car and its control, hears its gear and damage events and starts the three
    /// engine loops from the car's stock configuration.
    void Init(Car& car);
    /// The race set-up's maker: the component on the car, then `Init`.
    static void AttachTo(Car& car);

    void SwitchEngineSound(const std::string& newKey) override;
    void SetEnginePitch(float pitch) override;
    void PlayTire() override;
    void StopTire() override;
    void SetTireVolume(float volume) override;
    void PlayNitro() override;
    void PlayBorderCrash() override;
    void PlayGear();
    void StopSound(engine::AudioSource* source);
    bool Muted() const { return muted_; }
    void SetMuted(bool value) { muted_ = value; }

    /// Engine revs shown by the start-lights tachometer, 0 to 1, written each frame by it.
    float tachometerNormalize() const { return tachometerNormalize_; }
    void SetTachometerNormalize(float value);

    engine::AudioSource* EngineSource(const std::string& key) const;
    engine::AudioSource* SingleSource(AudioType type) const;
    /// The sound rpm for a gear index, its place in the gear's speed range (0 to 1) and the
    /// shift's remaining share (above 0 while an up-shift runs): indices are kept within the table.
    float SoundRpm(int gear, float t, float shiftLeft) const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnRacePhaseChanged(Events::Event& e);
    void OnGearChange(Events::Event& e);
    void OnDamage(Events::Event& e);
    bool Silent() const;
    void PlaySingle(engine::AudioSource& source);
    void PlayOneShot(AudioType type);
    void StopRamps();
    void RunIdleRamp();
    void EngineSimulation();
    void TyreSimulation();
    engine::AudioSource& NewSource(bool loop);

    Car* car_ = nullptr;
    engine::Handle<CarControl> controlComp;
    std::map<std::string, engine::Handle<engine::AudioSource>> engineSource;
    std::map<AudioType, engine::Handle<engine::AudioSource>> singleSoundSources;
    bool muted_ = false;
    float tachometerNormalize_ = 0;
    engine::RoutineId ramp_{};
};
