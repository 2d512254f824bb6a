/** @file car_audio_free_ride_controller.h The free-ride car's engine: one race loop by gear, speed and throttle. */
#pragma once

#include <array>
#include <map>
#include <string>

#include "audio/car_engine_loops.h"
#include "car/drive/free_ride_car_control.h"
#include "core/utils/value_bounds.h"
#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "engine/handle.h"

class Car;

/// The race car audio's lighter relative: the three engine loops play at once, the race loop
/// alone is heard, its pitch following the sound rpm of the gear and its volume the throttle.
/// No phases, no gear-shift fall, no tyre squeal. Every source's audible range is the free-ride
/// camera's nearest and farthest distance.
class CarAudioFreeRideController : public engine::Component {
public:
    static constexpr const char* IDLE = CarEngineLoops::IDLE;
    static constexpr const char* LAUNCH = CarEngineLoops::LAUNCH;
    static constexpr const char* RACE = CarEngineLoops::RACE;
    enum class AudioType { None = 0, Gear = 1, Tire = 2, Crash = 4, Nitro = 8 };

    std::array<ValueBounds<float>, 7> rpmSounds{{{4000, 7000, 0}, {4500, 6500, 0}, {5000, 7000, 0}, {5500, 7500, 0},
                                                 {6000, 8500, 0}, {7000, 9000, 0}, {7500, 9000, 0}}};
    bool muted = false;
    bool tyreRaceSimulation = false;
    std::string engineSoundKey;
    /// Volume a second the engine moves by towards its throttle level.
    float engineVolumeSpeed = 30;
    float engineVolume = 0;
    float idlePitchMin = 0.3f, idlePitchMax = 1.8f;
    float pitchMin = 0.5f, pitchMax = 1.8f;

    /// Binds the car and its free-ride control and starts the engine loops of its stock row.
    void Init(Car& car);
    void SwitchEngineSound(const std::string& key);
    void PlayNitro();
    void StopSound(engine::AudioSource* source);

    /// The sound rpm at a place (0 to 1) in a gear's speed range; gears beyond the table use its
    /// last row.
    float SoundRpm(int gear, float t) const;
    /// The race loop's pitch for a gear and a sound rpm.
    float Pitch(int gear, float rpm) const;
    engine::AudioSource* EngineSource(const std::string& key) const;
    engine::AudioSource* SingleSource(AudioType type) const;
    FreeRideCarControl* control() const { return controlComp.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::AudioSource& NewSource(bool loop);
    void ApplyDistance(engine::AudioSource& source) const;
    bool Silent() const;
    void EngineSimulation();

    Car* car_ = nullptr;
    engine::Handle<FreeRideCarControl> controlComp;
    std::map<std::string, engine::Handle<engine::AudioSource>> engineSource;
    std::map<AudioType, engine::Handle<engine::AudioSource>> singleSoundSources;
};
