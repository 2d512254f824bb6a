/** @file donuts_car_audio_controller.h The donuts car's engine by its tachometer needle, its tyre squeal, and the donuts scene's music and listener. */
#pragma once

#include <map>
#include <string>

#include "car/drive/donuts_car_control.h"
#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "engine/handle.h"

class Car;
namespace Events {
class Event;
}

/// Two engine loops ("idle", "race") mostly in 3D on the car, the current key's heard; the pitch
/// follows the needle from `StartAnimation` to `AfterFinish`. The tyre swells while the needle
/// is above the accelerating band's start. While enabled the music is `Race` and the donuts
/// camera's listener is the one on.
class DonutsCarAudioController : public engine::Component {
public:
    static constexpr const char* IDLE = "idle";
    static constexpr const char* RACE = "race";
    static constexpr const char* V8A_IDLE_NAME = "V8A_idle";
    static constexpr const char* V8A_4K_RPM_NAME = "V8A_4k_on";
    static constexpr const char* TIRE_SQUEAL_NAME = "tire_squeal";

    std::string engineSoundKey;
    bool engineSimulation = false;
    /// Tyre volume a second, rising and falling.
    float tireAcceleration = 1;
    float tireBreaking = 1;

    /// Keeps the car and its control when it is a donuts control.
    void Init(Car& car);
    void SwitchEngineSound(const std::string& key);
    Car* car() const { return car_; }
    DonutsCarControl* carControl() const { return carControl_.Get(); }
    engine::AudioSource* EngineSource(const std::string& key) const;
    engine::AudioSource* tire() const { return tire_.Get(); }
    /// The engine's pitch at a needle angle (30 to 300 degrees).
    static float PitchAt(float needleAngle);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnRacePhaseChanged(Events::Event& e);
    engine::AudioSource& NewSource(const char* clip, bool loop);

    Car* car_ = nullptr;
    engine::Handle<DonutsCarControl> carControl_;
    std::map<std::string, engine::Handle<engine::AudioSource>> engineSource;
    engine::Handle<engine::AudioSource> tire_;
};
