/** @file donuts_car_audio_controller.cpp The donuts car's loops, tyre, music and listener switch. */
#include "audio/donuts_car_audio_controller.h"

#include <algorithm>

#include "audio/audio_controller.h"
#include "cameras/follow/donuts_camera.h"
#include "car/drive/donuts_car_control.h"
#include "car/drive/race_phase_changed_event.h"
#include "car/look/car.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "state/game_settings.h"
#include "state/global_data.h"

namespace {

// Keeps an idle loop, a race loop and a tyre squeal running from Awake on and decides what is
// heard by volume alone. Race phase events choose the audible loop and switch the pitch
// simulation, while Update reads the needle from the control bound by Init and moves the pitch and
// the squeal. Enabling takes over the music and the listener, and disabling hands the listener
// back. The mute setting is read when a source is created.
bool MutedSounds() { return GlobalData::GameSettings && GlobalData::GameSettings->MuteSounds; }

// Null when there is no donuts camera or it has no listener; both callers then skip the switch.
engine::AudioListener* DonutsListener() {
    return DonutsCamera::IsInstantiated() ? DonutsCamera::Instance()->audioListener.Get() : nullptr;
}

}  // namespace

float DonutsCarAudioController::PitchAt(float needleAngle) {
    // 30 degrees gives 0.6, 165 gives 1.55 and 300 gives 2.5; angles outside that band stay at the
    // nearer end.
    return 0.6f + (2.5f - 0.6f) * std::clamp((needleAngle - 30) / 270, 0.0f, 1.0f);
}

engine::AudioSource& DonutsCarAudioController::NewSource(const char* clip, bool loop) {
    auto& source = gameObject().AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    source.mute = MutedSounds();
    source.loop = loop;
    // Sources start silent, so the Play calls in Awake are not heard until SwitchEngineSound or
    // Update raises the volume.
    source.volume = 0;
    source.spatialBlend = 0.75f;
    source.clip = ResourcesManager::Load<engine::AudioClip>("Sounds/{0}", {clip});
    return source;
}

void DonutsCarAudioController::Awake() {
    for (const auto& [key, clip] : {std::pair{IDLE, V8A_IDLE_NAME}, std::pair{RACE, V8A_4K_RPM_NAME}}) {
        auto& source = NewSource(clip, true);
        source.minDistance = 1;
        source.maxDistance = 300;
        source.dopplerLevel = 0;
        // Both loops start here and keep running, so changing the key swaps volumes without
        // restarting a clip.
        source.Play();
        engineSource[key] = source.GetHandle<engine::AudioSource>();
    }
    auto& squeal = NewSource(TIRE_SQUEAL_NAME, true);
    squeal.Play();
    tire_ = squeal.GetHandle<engine::AudioSource>();
}

void DonutsCarAudioController::Init(Car& car) {
    car_ = &car;
    // Any other kind of control leaves the handle empty, and Update then does nothing.
    auto* control = dynamic_cast<DonutsCarControl*>(car.controlComp);
    carControl_ = control ? control->GetHandle<DonutsCarControl>() : engine::Handle<DonutsCarControl>();
}

void DonutsCarAudioController::OnEnable() {
    EventManager::AddEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED,
                                   Events::EventHandler::Bind(this, &DonutsCarAudioController::OnRacePhaseChanged));
    if (AudioController::IsInstantiated()) {
        AudioController::Instance()->SwitchToMusicState(MusicState::Race);
        // The main listener goes off before the donuts one comes on, and OnDisable reverses the
        // order, so the two are not switched on together.
        AudioController::Instance()->AudioListenerSetActive(false);
    }
    if (engine::AudioListener* listener = DonutsListener()) {
        listener->SetEnabled(true);
        AudioController::LogLine("listener DonutsCamera on");
    }
}

void DonutsCarAudioController::OnDisable() {
    EventManager::RemoveEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED,
                                      Events::EventHandler::Bind(this, &DonutsCarAudioController::OnRacePhaseChanged));
    if (engine::AudioListener* listener = DonutsListener()) {
        listener->SetEnabled(false);
        AudioController::LogLine("listener DonutsCamera off");
    }
    if (AudioController::IsInstantiated()) AudioController::Instance()->AudioListenerSetActive(true);
}

engine::AudioSource* DonutsCarAudioController::EngineSource(const std::string& key) const {
    auto it = engineSource.find(key);
    return it == engineSource.end() ? nullptr : it->second.Get();
}

void DonutsCarAudioController::SwitchEngineSound(const std::string& key) {
    // The old loop is silenced before the new one is raised, so choosing the current key again
    // ends at volume 1; the other order would mute it. A key without a source leaves both loops
    // silent.
    if (engine::AudioSource* current = EngineSource(engineSoundKey)) current->volume = 0;
    engineSoundKey = key;
    if (engine::AudioSource* next = EngineSource(engineSoundKey)) next->volume = 1;
}

void DonutsCarAudioController::Update() {
    const DonutsCarControl* control = carControl_.Get();
    if (!control) return;
    const float angle = control->tachometerAngle;
    // Only the audible loop is retuned, and when the simulation stops the pitch stays where it was
    // last set.
    if (engineSimulation)
        if (engine::AudioSource* current = EngineSource(engineSoundKey)) current->pitch = PitchAt(angle);
    if (engine::AudioSource* squeal = tire_.Get()) {
        const float dt = engine::Time::DeltaTime();
        // The step scales with frame time: at a rate of 1, a 0.02 second frame moves the volume by
        // 0.02, so silence to full takes one second.
        const float change = angle > control->speedRangeIncrease[0] ? tireAcceleration * dt : -tireBreaking * dt;
        squeal->volume = std::clamp(squeal->volume + change, 0.0f, 1.0f);
    }
}

void DonutsCarAudioController::OnRacePhaseChanged(Events::Event& e) {
    switch (static_cast<RacePhaseChangedEvent&>(e).Phase) {
        case RacePhase::StartAnimation:
            engineSimulation = true;
            SwitchEngineSound(RACE);
            break;
        // The simulation flag is left alone here, so if it is on, the idle loop's pitch follows
        // the needle.
        case RacePhase::Steady: SwitchEngineSound(IDLE); break;
        case RacePhase::AfterFinish:
            engineSimulation = false;
            SwitchEngineSound(IDLE);
            break;
        default: break;
    }
}
