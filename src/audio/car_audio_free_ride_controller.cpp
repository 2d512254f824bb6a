/** @file car_audio_free_ride_controller.cpp The free-ride car's engine loops and their pitch and volume. */
#include "audio/car_audio_free_ride_controller.h"

#include <algorithm>
#include <cmath>

#include "audio/car_engine_loops.h"
#include "cameras/follow/free_race_camera_advanced.h"
#include "car/drive/free_ride_car_control.h"
#include "car/look/car.h"
#include "config/configurations_extensions_cars.h"
#include "core/console.h"
#include "core/resources_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "state/game_settings.h"
#include "state/global_data.h"

namespace {

// Sounds a free-ride car's engine from its gear, speed and throttle, with a nitro effect beside
// it. Awake creates the single sources, and Init binds the car and its control and starts the
// engine loops. Each Update that has a car then turns speed into a sound rpm, the rpm into a
// pitch, and eases the volume towards a level set by the throttle. Sources take their hearing
// distances from the follow camera as they are made.
bool MutedSounds() { return GlobalData::GameSettings && GlobalData::GameSettings->MuteSounds; }
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
float InverseLerp(float a, float b, float v) {
    // Equal bounds would divide by zero, and NaN would pass through the clamp; both give 0.
    if (a == b || !std::isfinite(v)) return 0;
    return std::clamp((v - a) / (b - a), 0.0f, 1.0f);
}

}  // namespace

engine::AudioSource& CarAudioFreeRideController::NewSource(bool loop) {
    auto& source = gameObject().AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    source.loop = loop;
    source.spatialBlend = 1;
    source.dopplerLevel = 0;
    // Done at creation, so the engine loops that Init makes through this method get the camera's
    // range as well.
    ApplyDistance(source);
    return source;
}

void CarAudioFreeRideController::ApplyDistance(engine::AudioSource& source) const {
    // Without the camera the source keeps the distances it already has.
    if (!FreeRaceCameraAdvanced::IsInstantiated()) return;
    const engine::Vector2 range = FreeRaceCameraAdvanced::Instance()->GetExtremumDistance();
    source.minDistance = range.x;
    source.maxDistance = range.y;
}

void CarAudioFreeRideController::Awake() {
    const std::pair<AudioType, const char*> singles[] = {
        {AudioType::Tire, "tire_squeal"}, {AudioType::Gear, "gear"}, {AudioType::Crash, "crash"}, {AudioType::Nitro, "nitro_start"}};
    for (const auto& [type, name] : singles) {
        auto& source = NewSource(type == AudioType::Tire);
        source.clip = ResourcesManager::Load<engine::AudioClip>("Sounds/{0}", {name});
        singleSoundSources[type] = source.GetHandle<engine::AudioSource>();
    }
}

void CarAudioFreeRideController::Init(Car& car) {
    car_ = &car;
    // The control is looked up on the car's own object. If there is none the handle stays empty,
    // and EngineSimulation goes no further than choosing the race loop.
    auto* control = car.gameObject() ? car.gameObject()->GetComponent<FreeRideCarControl>() : nullptr;
    controlComp = control ? control->GetHandle<FreeRideCarControl>() : engine::Handle<FreeRideCarControl>();
    const CarConfig* config = car.carData ? ConfigurationsExtensions::GetStockConfiguration(*car.carData) : nullptr;
    if (!config) {
        CarEngineLoops::Stop(engineSource);
        Console::Warning("[CarAudioFreeRideController] no configuration row for the car: no engine sound");
        return;
    }
    // The callback lets the shared loop code make its sources on this object, with the same 3D
    // settings as the single sounds.
    CarEngineLoops::Start(engineSource, *config, "CarAudioFreeRideController", MutedSounds(),
                          [this]() -> engine::AudioSource& { return NewSource(true); });
}

engine::AudioSource* CarAudioFreeRideController::EngineSource(const std::string& key) const {
    auto it = engineSource.find(key);
    return it == engineSource.end() ? nullptr : it->second.Get();
}

engine::AudioSource* CarAudioFreeRideController::SingleSource(AudioType type) const {
    auto it = singleSoundSources.find(type);
    return it == singleSoundSources.end() ? nullptr : it->second.Get();
}

bool CarAudioFreeRideController::Silent() const { return muted || MutedSounds(); }

void CarAudioFreeRideController::SwitchEngineSound(const std::string& key) {
    // The old loop is silenced before the key changes, since the key is the only record of which
    // loop was audible. If both keys are the same, the loop simply ends at 1.
    if (engine::AudioSource* current = EngineSource(engineSoundKey)) current->volume = 0;
    engineSoundKey = key;
    if (engine::AudioSource* next = EngineSource(engineSoundKey)) next->volume = 1;
}

void CarAudioFreeRideController::PlayNitro() {
    // Nitro is dropped, not delayed, while this flag is off.
    if (!tyreRaceSimulation) return;
    engine::AudioSource* nitro = SingleSource(AudioType::Nitro);
    if (!nitro) return;
    if (nitro->volume == 0) nitro->volume = 1;
    // Mute is set before playing, so a silenced car doesn't let the start of the sound through.
    nitro->mute = Silent();
    if (!nitro->isPlaying()) nitro->Play();
}

void CarAudioFreeRideController::StopSound(engine::AudioSource* source) {
    if (source) source->Stop();
}

float CarAudioFreeRideController::SoundRpm(int gear, float t) const {
    // Indices outside the table use its nearest row, so a gear of -1 reads the first one.
    const auto& row = rpmSounds[std::clamp(gear, 0, static_cast<int>(rpmSounds.size()) - 1)];
    return Lerp(row.min, row.max, t);
}

float CarAudioFreeRideController::Pitch(int gear, float rpm) const {
    // The scale spans the whole table, from the first gear's minimum to the last gear's maximum.
    // If that were 4000 to 9000, 6500 rpm would give 0.5 in whichever gear it occurs.
    const float u = InverseLerp(rpmSounds.front().min, rpmSounds.back().max, rpm);
    // Gear 0 maps the same share onto the idle pitch range, so the pitch can jump on leaving it
    // even at equal rpm.
    return gear == 0 ? Lerp(idlePitchMin, idlePitchMax, u) : Lerp(pitchMin, pitchMax, u);
}

void CarAudioFreeRideController::EngineSimulation() {
    // Returning early also freezes engineVolume, so the easing picks up from its old level once
    // sound is back.
    if (Silent()) {
        for (auto& [key, handle] : engineSource)
            if (engine::AudioSource* source = handle.Get()) source->mute = true;
        return;
    }
    if (engineSoundKey != RACE) SwitchEngineSound(RACE);
    const FreeRideCarControl* control = controlComp.Get();
    if (!control) return;
    // Off the throttle the engine settles at half volume rather than falling silent.
    const float wanted = control->acceleration > 0 ? 1.0f : 0.5f;
    const float step = engine::Time::DeltaTime() * engineVolumeSpeed;
    // Moves by at most one step and stops exactly at the target. With engineVolumeSpeed at 2 and
    // frames of 0.02 s, the step is 0.04, so going from 0.5 to 1 takes 13 frames.
    engineVolume = engineVolume < wanted ? std::min(wanted, engineVolume + step) : std::max(wanted, engineVolume - step);
    const Gear& gear = control->CurrentGear();
    // Speed is first placed within the current gear's range, so the rpm starts again from the new
    // gear's minimum when a shift lands at the bottom of its range.
    const float rpm = SoundRpm(control->currentGearIndex, InverseLerp(gear.MinSpeed, gear.MaxSpeed, control->Speed()));
    if (engine::AudioSource* race = EngineSource(RACE)) {
        race->pitch = Pitch(control->currentGearIndex, rpm);
        // Replaces the full volume that SwitchEngineSound sets, so the eased level holds from the
        // first frame.
        race->volume = engineVolume;
        race->mute = false;
    }
}

void CarAudioFreeRideController::Update() {
    // Before Init there is no car, and neither the engine nor the mute state is touched.
    if (!car_) return;
    EngineSimulation();
    const bool silent = Silent();
    // The engine loops get their mute in EngineSimulation; this covers the single sounds,
    // including one already playing when the setting changes.
    for (auto& [type, handle] : singleSoundSources)
        if (engine::AudioSource* source = handle.Get()) source->mute = silent;
}
