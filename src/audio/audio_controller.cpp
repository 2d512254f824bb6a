/** @file audio_controller.cpp Clips played by name, the music states and the mute state. */
#include "audio/audio_controller.h"

#include <atomic>
#include <cstdio>
#include <iostream>

#include "audio/car_audio_controller.h"
#include "audio/interface_sounds.h"
#include "car/drive/car_sound.h"
#include "core/console.h"
#include "core/resources_manager.h"
#include "engine/time.h"
#include "state/game_settings.h"
#include "state/global_data.h"
#include "ui/ui_sound.h"

namespace {

// Plays clips by name on sources added to the controller's own object, and steers the mixer by
// music state and mute settings. `StartPlay` and `StartPlayAsync` apply the same checks and both
// end in `Play`, which files a loop under its name and a one-shot in a list with its end time.
// `Update` removes one-shots that have run out, while loops stay until they are stopped by name or
// all together. `Awake` connects the static hooks through which interface and car code reach the
// controller.
std::atomic<bool> logToStandardError{false};

bool SettingsLoaded() { return GlobalData::GameSettings != nullptr; }
// Without loaded settings this and `MutedSounds` answer false, the same as unmuted. Code that must
// tell the two apart asks `SettingsLoaded` as well.
bool MutedMusic() { return GlobalData::GameSettings && GlobalData::GameSettings->MuteAudio; }
bool MutedSounds() { return GlobalData::GameSettings && GlobalData::GameSettings->MuteSounds; }

std::string Seconds(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

}  // namespace

const char* ToString(MusicState state) {
    switch (state) {
        case MusicState::None: return "None";
        case MusicState::Menu: return "Menu";
        case MusicState::RaceLoading: return "RaceLoading";
        case MusicState::Race: return "Race";
        case MusicState::Silence: return "Silence";
    }
    // Reached only by a value cast from outside the enum. The switch has no default, so a compiler
    // can warn when a new state lacks a case.
    return "None";
}

void AudioController::SetLogToStandardError(bool value) { logToStandardError = value; }

void AudioController::LogLine(const std::string& line) {
    Console::Log("[Audio] " + line, ConsoleChannelType::Audio);
    // With the debug log on, the program prints the console's lines itself.
    if (logToStandardError && !Console::IsDebugLog) std::cerr << "[Audio] " << line << '\n';
}

void AudioController::Awake() {
    Singleton::Awake();
    // Asks for whichever controller lives, so it is never cleared.
    GameSettings::ApplySound = [] {
        if (auto* audio = AudioController::Instance()) audio->RefreshMuteState();
    };
    // Keeps a listener that was set beforehand, then prefers one already on the object, and adds a
    // new one only when both are absent.
    if (!audioListener) {
        auto* listener = gameObject().GetComponent<engine::AudioListener>();
        if (!listener) listener = &gameObject().AddComponent<engine::AudioListener>();
        audioListener = listener->GetHandle<engine::AudioListener>();
    }
    if (auto* listener = audioListener.Get()) listener->SetEnabled(true);
    engine::Engine::Current().audio().SetLogSink(&AudioController::LogLine);
    UiSound::SetPlayer([](const std::string& clipId) {
        if (auto* audio = AudioController::Instance()) audio->StartPlayAsync(true, clipId, false, 1);
    });
    // The caller wants the source at once, so this loads within the call instead of over later
    // frames. It hands out a handle because `Update` destroys the source when the clip ends, which
    // would leave a raw pointer dangling.
    UiSound::SetSourcePlayer([](const std::string& clipId) -> engine::Handle<engine::AudioSource> {
        auto* audio = AudioController::Instance();
        engine::AudioSource* source = audio ? audio->StartPlay(true, clipId, false, 1) : nullptr;
        return source ? source->GetHandle<engine::AudioSource>() : engine::Handle<engine::AudioSource>{};
    });
    InterfaceSounds::Install();
    CarSound::SetAttach(&CarAudioController::AttachTo);
}

void AudioController::OnDestroy() {
    UiSound::SetPlayer(nullptr);
    UiSound::SetSourcePlayer(nullptr);
    InterfaceSounds::Uninstall();
    CarSound::SetAttach(nullptr);
    // At shutdown the engine may already be gone, and then there is no mixer whose sink needs
    // clearing.
    if (engine::Engine::Exists()) engine::Engine::Current().audio().SetLogSink(nullptr);
    Singleton::OnDestroy();
}

void AudioController::AudioListenerSetActive(bool _value) {
    if (auto* listener = audioListener.Get()) listener->SetEnabled(_value);
}

bool AudioController::AudioListenerActive() const {
    const auto* listener = audioListener.Get();
    return listener && listener->enabled();
}

void AudioController::Update() {
    auto& mixer = engine::Engine::Current().audio();
    // Unscaled time keeps mixer transitions and one-shot ends running while game time is slowed or
    // stopped.
    mixer.Advance(engine::Time::UnscaledDeltaTime());
    // A one-shot's source goes when its clip has ended; the list forgets sources that are gone.
    const float now = engine::Time::UnscaledTime();
    // Only resets handles here and erases afterwards, so the vector does not change while it is
    // walked. A 2 s clip started at 10 s has `endsAt` 12 and goes in the first update at or after
    // 12.
    for (AudioSourceDescrp& shot : sounds) {
        engine::AudioSource* source = shot.source.Get();
        if (source && now >= shot.endsAt) {
            source->Stop();
            engine::Engine::Current().Destroy(*source);
            shot.source.Reset();
        }
    }
    std::erase_if(sounds, [](const AudioSourceDescrp& shot) { return !shot.source; });
}

bool AudioController::Skipped(bool isSound, bool loop) const {
    // Comes before the loop test, so without settings even loops are refused.
    if (!SettingsLoaded()) return true;
    // A loop starts even when muted because the mixer parameter silences it: unmuting then makes
    // it audible without a restart.
    if (loop) return false;
    return isSound ? MutedSounds() : MutedMusic();
}

std::shared_ptr<engine::AudioClip> AudioController::LoadClip(const std::string& id) {
    // A name that failed once stays refused for the life of this controller, even if its clip
    // could be loaded later.
    if (missing_.count(id)) return nullptr;
    auto clip = ResourcesManager::Load<engine::AudioClip>("Sounds/" + id);
    if (!clip) missing_.insert(id);  // the loader has warned once
    return clip;
}

engine::AudioSource* AudioController::Looped(const std::string& _id) const {
    auto it = loopedAudio.find(_id);
    // Null both for an unknown name and for an entry whose source has been destroyed, so a stale
    // entry counts as not playing.
    return it == loopedAudio.end() ? nullptr : it->second.Get();
}

bool AudioController::IsPlaying(const std::string& _id) const { return Looped(_id) != nullptr; }

engine::AudioSource* AudioController::StartPlay(bool isSound, const std::string& _id, bool _loop, float _volume) {
    // Tested before mute and settings. The running loop comes back as it is: the volume, the group
    // and even `_loop` = false are ignored, so a one-shot of a looping name starts nothing new.
    if (engine::AudioSource* playing = Looped(_id)) return playing;
    if (Skipped(isSound, _loop)) return nullptr;
    auto clip = LoadClip(_id);
    if (!clip) return nullptr;
    return Play(isSound ? soundsGroup : musicGroup, _id, _loop, _volume, std::move(clip));
}

void AudioController::StartPlayAsync(bool isSound, const std::string& _id, bool _loop, float _volume) {
    if (IsPlaying(_id) || Skipped(isSound, _loop) || missing_.count(_id)) return;
    StartRoutine(PlayWhenLoaded(isSound, _id, _loop, _volume));
}

// Takes `id` by value because the routine runs on after its caller has returned, when a reference
// could dangle.
engine::Routine AudioController::PlayWhenLoaded(bool isSound, std::string id, bool loop, float volume) {
    auto request = ResourcesManager::LoadAsync<engine::AudioClip>("Sounds/" + id);
    while (!request->IsCompleted) co_yield nullptr;
    if (!request->Result) {
        // `insert` reports true only for the first failure, so several starts waiting on the same
        // missing clip give one warning.
        if (missing_.insert(id).second)
            Console::Warning("Loading from resources failed, path: Sounds/" + id, ConsoleChannelType::Resources);
        co_return;
    }
    // Two starts of one loop may overlap: the later finds the first playing and is dropped.
    if (loop && IsPlaying(id)) co_return;
    Play(isSound ? soundsGroup : musicGroup, id, loop, volume, request->Result);
}

// Needs a non-null clip, and for a loop a name that is not playing: the map entry is overwritten,
// and a source still running under it could no longer be stopped by name.
engine::AudioSource* AudioController::Play(const std::string& group, const std::string& id, bool loop, float volume,
                                           std::shared_ptr<engine::AudioClip> clip) {
    auto& source = gameObject().AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    source.outputAudioMixerGroup = group;
    source.loop = loop;
    source.volume = volume;
    source.ignoreListenerPause = true;
    // Read before the move below, which leaves `clip` empty.
    const float length = clip->length;
    source.clip = std::move(clip);
    source.Play();
    if (loop) {
        loopedAudio[id] = source.GetHandle<engine::AudioSource>();
    } else {
        sounds.push_back({id, source.GetHandle<engine::AudioSource>(), engine::Time::UnscaledTime() + length});
    }
    return &source;
}

void AudioController::StopPlay(const std::string& _id) {
    auto it = loopedAudio.find(_id);
    if (it == loopedAudio.end()) return;
    if (engine::AudioSource* source = it->second.Get()) {
        source->Stop();
        engine::Engine::Current().Destroy(*source);
    }
    // Erased even when the source was already gone, which also clears a stale entry.
    loopedAudio.erase(it);
}

void AudioController::SetVolume(const std::string& _id, float _value) {
    if (engine::AudioSource* source = Looped(_id)) source->volume = _value;
}

void AudioController::StopAll() {
    LogLine("stop all loops");
    for (auto& [id, handle] : loopedAudio)
        if (engine::AudioSource* source = handle.Get()) {
            source->Stop();
            engine::Engine::Current().Destroy(*source);
        }
    loopedAudio.clear();
}

void AudioController::CleanSounds() {
    for (AudioSourceDescrp& shot : sounds)
        if (engine::AudioSource* source = shot.source.Get()) {
            source->Stop();
            engine::Engine::Current().Destroy(*source);
        }
    sounds.clear();
}

void AudioController::MoveTo(MusicState state, const std::string& snapshot) {
    // Recorded for `lastSnapshot`; the music state itself is set by the caller.
    snapshot_ = {snapshot, kSnapshotSeconds};
    engine::Engine::Current().audio().TransitionTo(snapshot, kSnapshotSeconds);
    LogLine(std::string("state ") + ToString(state) + " snapshot " + snapshot + " " + Seconds(kSnapshotSeconds) + " s");
}

void AudioController::SwitchToMusicState(MusicState newState, bool forced) {
    // `forced` lets `RefreshMuteState` run the current state's steps again after a mute change.
    if (newState == currentState && !forced) return;
    switch (newState) {
        case MusicState::None: break;
        case MusicState::Menu:
            MoveTo(newState, menu);
            if (!MutedMusic()) {
                StopPlay(mainMenuAudioName);
                // A menu clip that does not load leaves nothing to route (the loader warned).
                if (SettingsLoaded()) {
                    // Calls `Play` directly because `StartPlay` would route the clip to the music
                    // group instead of the menu group.
                    if (auto clip = LoadClip(mainMenuAudioName)) Play(menuGroup, mainMenuAudioName, true, 1, std::move(clip));
                }
            } else {
                StopPlay(AMBIENCE_AUDIO);
                StartPlayAsync(true, AMBIENCE_AUDIO, true, 1);
            }
            break;
        case MusicState::RaceLoading:
            MoveTo(newState, race_load);
            StartPlayAsync(true, AMBIENCE_AUDIO, true, 1);
            break;
        case MusicState::Race: MoveTo(newState, race); break;
        case MusicState::Silence:
            // Silence has no snapshot of its own and shares the race's.
            MoveTo(newState, race);
            StopPlay(AMBIENCE_AUDIO);
            break;
    }
    currentState = newState;
}

void AudioController::RefreshMuteState() {
    auto& mixer = engine::Engine::Current().audio();
    const bool muted = MutedMusic();
    // Equality here means disagreement: muted with the parameter at 0 dB gives true == true,
    // unmuted at -80 dB gives false == false, and both enter the state again. It must run before
    // the parameter is written below, or the old value would be lost. A mixer without the
    // parameter skips the step.
    if (const auto music = mixer.GetFloat(MUSIC_VOLUME); music && (muted == (*music >= UNMUTED_DB)))
        SwitchToMusicState(currentState, true);
    mixer.SetFloat(MUSIC_VOLUME, muted ? MUTED_DB : UNMUTED_DB);
    mixer.SetFloat(SOUNDS_VOLUME, MutedSounds() ? MUTED_DB : UNMUTED_DB);
}
