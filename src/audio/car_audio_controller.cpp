/** @file car_audio_controller.cpp The race car's engine loops, tyre squeal and one-shots. */
#include "audio/car_audio_controller.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "audio/car_audio_race_hooks.h"
#include "audio/car_engine_loops.h"
#include "car/drive/brake_race_car_control.h"
#include "car/drive/car_control.h"
#include "car/drive/player_car_damage_event.h"
#include "car/drive/race_phase_changed_event.h"
#include "car/look/car.h"
#include "config/configurations_extensions_cars.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "core/routine_utils.h"
#include "state/game_settings.h"
#include "state/global_data.h"

namespace {

// Drives a race car's engine loops, tyre squeal and short effects from its control and the race
// phase. Awake creates the single sources, Init binds the car and starts the engine loops, and
// Start sets their hearing distances. Phase events then set flags that Update reads:
// EngineSimulation picks pitch and volume for the loop under engineSoundKey, while TyreSimulation
// starts, levels and stops the squeal. The flags are the link between events and frames, so a
// phase that ends a sound must also clear its flag.
bool MutedSounds() { return GlobalData::GameSettings && GlobalData::GameSettings->MuteSounds; }

float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// std::clamp lets NaN through, so values that aren't finite are turned into 0 first.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

// An unset hook counts as no; calling an empty std::function would throw.
bool Ask(const std::function<bool()>& hook) { return hook && hook(); }

}  // namespace

void CarAudioController::AttachTo(Car& car) {
    engine::GameObject* object = car.gameObject();
    // A second attach leaves the existing component alone and doesn't run Init again, so the car's
    // listeners aren't added twice.
    if (!object || object->GetComponent<CarAudioController>()) return;
    object->AddComponent<CarAudioController>().Init(car);
}

engine::AudioSource& CarAudioController::NewSource(bool loop) {
    auto& source = gameObject().AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    source.loop = loop;
    source.spatialBlend = 1;
    source.dopplerLevel = 0;
    return source;
}

void CarAudioController::Awake() {
    const std::pair<AudioType, const char*> singles[] = {
        {AudioType::Tire, TIRE_SQUEAL_NAME}, {AudioType::Gear, GEAR_NAME}, {AudioType::Crash, CRASH_NAME},
        {AudioType::Nitro, NITRO_START_NAME}};
    for (const auto& [type, name] : singles) {
        // Only the squeal loops; gear, crash and nitro play once per trigger.
        auto& source = NewSource(type == AudioType::Tire);
        source.clip = ResourcesManager::Load<engine::AudioClip>("Sounds/{0}", {name});
        singleSoundSources[type] = source.GetHandle<engine::AudioSource>();
    }
}

void CarAudioController::Init(Car& car) {
    car_ = &car;
    controlComp = car.controlComp ? car.controlComp->GetHandle<CarControl>() : engine::Handle<CarControl>();
    // Both listeners are added before the configuration check, so gear and damage sounds don't
    // depend on the car having a configuration row.
    car.AddListener(CarControl::kGearChangeSound, Events::EventHandler::Bind(this, &CarAudioController::OnGearChange));
    car.AddListener(PlayerCarDamageEvent::ID, Events::EventHandler::Bind(this, &CarAudioController::OnDamage));
    const CarConfig* config = car.carData ? ConfigurationsExtensions::GetStockConfiguration(*car.carData) : nullptr;
    if (!config) {
        CarEngineLoops::Stop(engineSource);
        Console::Warning("[CarAudioController] no configuration row for the car: no engine sound");
        return;
    }
    CarEngineLoops::Start(engineSource, *config, "CarAudioController", MutedSounds(), [this]() -> engine::AudioSource& {
        return NewSource(true);
    });
}

void CarAudioController::Start() {
    const auto& hook = CarAudioRaceHooks::Get().raceCameraDistances;
    const std::optional<CarAudioRaceHooks::Distances> distances = hook ? hook() : std::nullopt;
    // Without distances from the hook the sources keep the ones they have.
    if (!distances) return;
    const auto apply = [&](engine::AudioSource* source) {
        if (!source) return;
        source->minDistance = distances->minDistance;
        source->maxDistance = distances->maxDistance;
    };
    for (auto& [type, handle] : singleSoundSources) apply(handle.Get());
    // Reaches only the engine loops that exist by now, so Init has to come before Start for them
    // to get the race camera's distances.
    for (auto& [key, handle] : engineSource) apply(handle.Get());
}

void CarAudioController::OnEnable() {
    EventManager::AddEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED,
                                   Events::EventHandler::Bind(this, &CarAudioController::OnRacePhaseChanged));
}

void CarAudioController::OnDisable() {
    EventManager::RemoveEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED,
                                      Events::EventHandler::Bind(this, &CarAudioController::OnRacePhaseChanged));
}

void CarAudioController::OnDestroy() { car_ = nullptr; }

void CarAudioController::SetTachometerNormalize(float value) { tachometerNormalize_ = Clamp01(value); }

engine::AudioSource* CarAudioController::EngineSource(const std::string& key) const {
    auto it = engineSource.find(key);
    return it == engineSource.end() ? nullptr : it->second.Get();
}

engine::AudioSource* CarAudioController::SingleSource(AudioType type) const {
    auto it = singleSoundSources.find(type);
    return it == singleSoundSources.end() ? nullptr : it->second.Get();
}

bool CarAudioController::Silent() const { return muted_ || MutedSounds(); }

// Switches by volume alone and neither starts nor stops a loop. A key with no source silences the
// old loop and leaves nothing audible in its place.
void CarAudioController::SwitchEngineSound(const std::string& newKey) {
    if (engine::AudioSource* current = EngineSource(engineSoundKey)) current->volume = 0;
    engineSoundKey = newKey;
    if (engine::AudioSource* next = EngineSource(engineSoundKey)) next->volume = 1;
}

void CarAudioController::StopRamps() {
    // A zero id means no ramp is running; resetting the id afterwards keeps a later call from
    // stopping the same routine again.
    if (ramp_.value) StopRoutine(ramp_);
    ramp_ = {};
}

void CarAudioController::SetEnginePitch(float pitch) {
    // A ramp left running would write the idle loop's pitch again at its next step and override
    // this one.
    StopRamps();
    if (engine::AudioSource* current = EngineSource(engineSoundKey)) current->pitch = pitch;
}

void CarAudioController::PlaySingle(engine::AudioSource& source) {
    source.mute = Silent();
    // A trigger that comes while the sound is still playing doesn't restart it.
    if (!source.isPlaying()) source.Play();
}

void CarAudioController::PlayTire() {
    if (engine::AudioSource* tire = SingleSource(AudioType::Tire)) PlaySingle(*tire);
    // The flag keeps TyreSimulation from stopping the squeal or changing its volume, which leaves
    // SetTireVolume in charge until StopTire.
    tireManual = true;
}

void CarAudioController::StopTire() {
    if (engine::AudioSource* tire = SingleSource(AudioType::Tire)) tire->Stop();
    tireManual = false;
}

void CarAudioController::SetTireVolume(float volume) {
    if (engine::AudioSource* tire = SingleSource(AudioType::Tire)) tire->volume = volume;
}

void CarAudioController::StopSound(engine::AudioSource* source) {
    if (source) source->Stop();
}

void CarAudioController::PlayOneShot(AudioType type) {
    // The one-shots share the tyre flag, which Go sets and the finish clears, so a trigger while
    // it is off is dropped rather than queued.
    if (!tyreRaceSimulation) return;
    engine::AudioSource* source = SingleSource(type);
    if (!source) return;
    // Only a volume of exactly 0 is raised; any other level is kept.
    if (source->volume == 0) source->volume = 1;
    PlaySingle(*source);
}

void CarAudioController::PlayGear() { PlayOneShot(AudioType::Gear); }
void CarAudioController::PlayBorderCrash() { PlayOneShot(AudioType::Crash); }
void CarAudioController::PlayNitro() { PlayOneShot(AudioType::Nitro); }
void CarAudioController::OnGearChange(Events::Event&) { PlayGear(); }
void CarAudioController::OnDamage(Events::Event&) { PlayBorderCrash(); }

float CarAudioController::SoundRpm(int gear, float t, float shiftLeft) const {
    const int last = static_cast<int>(rpmSounds.size()) - 1;
    const int g = std::clamp(gear, 0, last);
    // The shift falls from the previous gear's top; gear 0 has no previous one and uses its own.
    const int previous = std::clamp(gear - 1, 0, last);
    // While a shift runs, t is ignored. Going into gear 1, the share falls from 1 to 0 and the rpm
    // from 7000, the top of gear 0, to 4500; halfway it is 5750.
    if (shiftLeft > 0) return Lerp(rpmSounds[g].min, rpmSounds[previous].max, shiftLeft);
    // In gear 1, halfway through the speed range, this gives 5500 from 4500 to 6500.
    return Lerp(rpmSounds[g].min, rpmSounds[g].max, t);
}

void CarAudioController::EngineSimulation() {
    // Mutes the loops without stopping them, and leaves pitch and rpm at their last values while
    // silent.
    if (Silent()) {
        for (auto& [key, handle] : engineSource)
            if (engine::AudioSource* source = handle.Get()) source->mute = true;
        return;
    }
    engine::AudioSource* current = EngineSource(engineSoundKey);
    // With the default launch range of 0.5 to 1.5, a tachometer value of 0.25 gives a pitch of
    // 0.75.
    if (engineSteadySimulationRace && current) current->pitch = Lerp(launchPitchMin, launchPitchMax, tachometerNormalize_);
    if (engineSteadySimulationBrake && current) {
        const auto* brake = dynamic_cast<const BrakeRaceCarControl*>(controlComp.Get());
        // A control of another kind makes the cast null, and the pitch then rests at
        // launchPitchMin.
        current->pitch = Lerp(launchPitchMin, launchPitchMax, brake ? brake->startLightsRpmPercent : 0);
    }
    if (!engineRaceSimulation) return;
    // The phase handler only sets engineRaceSimulation; the change to the race loop happens here,
    // on the next update that isn't silent.
    if (engineSoundKey != RACE) SwitchEngineSound(RACE);
    const CarControl* control = controlComp.Get();
    if (!control) return;
    const Gear& gear = control->CurrentGear();
    const float span = gear.MaxSpeed - gear.MinSpeed;
    // A gear running from 40 to 80 gives 0.5 at speed 60. A zero span would divide by zero, so it
    // counts as the bottom of the gear.
    const float t = span != 0 ? Clamp01((control->speed - gear.MinSpeed) / span) : 0.0f;
    const float gearbox = control->carParams().gearboxTime;
    // The share of the shift still to come: 0.1 left of a 0.4 gearbox time gives 0.25. Without a
    // gearbox time the shift is skipped.
    const float shiftLeft = control->gearChangeTimeout > 0 && gearbox > 0 ? Clamp01(control->gearChangeTimeout / gearbox) : 0.0f;
    rpm = SoundRpm(control->currentGearIndex, t, shiftLeft);
    if (engine::AudioSource* race = EngineSource(RACE)) {
        // Pitch is measured against the top gear's maximum: with the defaults 9000 rpm gives 1.8
        // and 4500 rpm gives 1.05.
        race->pitch = Lerp(pitchMin, pitchMax, rpm / rpmSounds.back().max);
        race->volume = 1;
        // Undoes the mute that a silent frame put on this loop.
        race->mute = false;
    }
}

void CarAudioController::TyreSimulation() {
    if (Silent() || !tyreRaceSimulation) return;
    const CarControl* control = controlComp.Get();
    engine::AudioSource* tire = SingleSource(AudioType::Tire);
    if (!control || !tire) return;
    // One reason is enough: forced drift, a wheel angle beyond 10 either way, moving in gear 0, or
    // a manual request.
    const bool wanted = control->driftingForcedAngle != 0 || std::abs(control->wheelAngle) > 10 ||
                        (control->speed > 0 && control->currentGearIndex == 0) || tireManual;
    if (wanted && !tire->isPlaying()) PlaySingle(*tire);
    if (!tireManual) {
        // The volume follows drift only: 15 out of a maximum of 30 gives 0.6 with the defaults.
        // Steering or a first-gear move without drift squeals at tireVolumeMin.
        const float share = control->wheelAngleMax != 0 ? std::abs(control->driftingForcedAngle) / control->wheelAngleMax : 0.0f;
        tire->volume = Lerp(tireVolumeMin, tireVolumeMax, share);
    }
    if (!wanted && tire->isPlaying()) tire->Stop();
}

void CarAudioController::Update() {
    // Nothing is simulated before Init has bound a car or after OnDestroy has cleared it.
    if (!car_) return;
    EngineSimulation();
    TyreSimulation();
    const bool silent = Silent();
    // Reapplied on each update so that a change of the mute setting reaches sounds already
    // playing.
    for (auto& [type, handle] : singleSoundSources)
        if (engine::AudioSource* source = handle.Get()) source->mute = silent;
}

void CarAudioController::RunIdleRamp() {
    SwitchEngineSound(IDLE);
    // Only the idle loop's pitch is touched. The routine's id is kept in ramp_ so that a later
    // phase or SetEnginePitch can end the ramp early.
    ramp_ = StartRoutine(RoutineUtils::DoWithUpdate(idleTime, [this](float progress) {
        if (engine::AudioSource* idle = EngineSource(IDLE)) idle->pitch = Lerp(idlePitchMin, idlePitchMax, progress);
    }));
}

void CarAudioController::OnRacePhaseChanged(Events::Event& e) {
    switch (static_cast<RacePhaseChangedEvent&>(e).Phase) {
        case RacePhase::StartAnimation: {
            StopRamps();
            const CarAudioRaceHooks& race = CarAudioRaceHooks::Get();
            // Standing starts and brake races wait at idle; other races go straight to the
            // speed-driven race loop, before Go.
            if (Ask(race.standingStart) || Ask(race.brakeRace)) {
                RunIdleRamp();
            } else {
                engineRaceSimulation = true;
            }
            break;
        }
        case RacePhase::Steady:
            StopRamps();
            SwitchEngineSound(LAUNCH);
            // Gives the launch loop a defined pitch at once, which stays if neither hook below
            // hands it to EngineSimulation.
            if (engine::AudioSource* launch = EngineSource(LAUNCH)) launch->pitch = launchPitchMin;
            if (Ask(CarAudioRaceHooks::Get().raceFound)) engineSteadySimulationRace = true;
            if (Ask(CarAudioRaceHooks::Get().brakeRace)) engineSteadySimulationBrake = true;
            break;
        case RacePhase::Go:
            StopRamps();
            // Ends the launch pitch control, so from here gear and speed set the sound.
            engineSteadySimulationRace = engineSteadySimulationBrake = false;
            engineRaceSimulation = true;
            tyreRaceSimulation = true;
            break;
        case RacePhase::FinishEndedWin:
        case RacePhase::FinishEndedLose:
            // The flags must go off along with the volumes: with engineRaceSimulation still set,
            // the next update would put the race loop back to 1.
            engineRaceSimulation = engineSteadySimulationRace = engineSteadySimulationBrake = tyreRaceSimulation = false;
            for (auto& [key, handle] : engineSource)
                if (engine::AudioSource* source = handle.Get()) source->volume = 0;
            break;
        case RacePhase::AfterFinish:
            // Once tyreRaceSimulation is off, TyreSimulation no longer levels or stops a squeal
            // that is playing, so it is silenced here.
            if (engine::AudioSource* tire = SingleSource(AudioType::Tire)) tire->volume = 0;
            break;
        default: break;
    }
}
