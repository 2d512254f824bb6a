/** @file audio_controller.cpp Mute state and asynchronous clip play. */
#include "audio/audio_controller.h"

#include "app/game_settings.h"
#include "app/global_data.h"
#include "core/resources_manager.h"
#include "ui/ui_sound.h"

namespace {

bool MutedMusic() { return GlobalData::GameSettings && GlobalData::GameSettings->MuteAudio; }
bool MutedSounds() { return GlobalData::GameSettings && GlobalData::GameSettings->MuteSounds; }

}  // namespace

void AudioController::Awake() {
    Singleton::Awake();
    UiSound::SetPlayer([](const std::string& clipId) {
        if (auto* audio = AudioController::Instance()) audio->StartPlayAsync(true, clipId, false, 1);
    });
}

void AudioController::OnDestroy() {
    UiSound::SetPlayer(nullptr);
    Singleton::OnDestroy();
}

void AudioController::RefreshMuteState() {
    auto& mixer = engine::Engine::Current().audio();
    const bool muted = MutedMusic();
    const float music = mixer.GetFloat(MUSIC_VOLUME).value_or(UNMUTED_DB);
    if (muted != (music < UNMUTED_DB)) RestartMusic();
    mixer.SetFloat(MUSIC_VOLUME, muted ? MUTED_DB : UNMUTED_DB);
    mixer.SetFloat(SOUNDS_VOLUME, MutedSounds() ? MUTED_DB : UNMUTED_DB);
}

void AudioController::RestartMusic() {
    if (!music_.voice) return;
    auto& mixer = engine::Engine::Current().audio();
    mixer.Stop(music_.voice);
    music_.voice = mixer.Play(music_.clip, MUSIC_GROUP, music_.loop, music_.volume);
}

void AudioController::StartPlayAsync(bool isSound, const std::string& _id, bool _loop, float _volume) {
    if (isSound && !_loop && MutedSounds()) return;
    StartRoutine(PlayWhenLoaded(isSound, _id, _loop, _volume));
}

engine::Routine AudioController::PlayWhenLoaded(bool isSound, std::string id, bool loop, float volume) {
    auto request = ResourcesManager::LoadAsync<engine::AudioClip>("Sounds/" + id);
    while (!request->IsCompleted) co_yield nullptr;
    if (!request->Result) co_return;
    auto& mixer = engine::Engine::Current().audio();
    if (isSound) {
        if (!loop && MutedSounds()) co_return;
        mixer.Play(request->Result, SOUNDS_GROUP, loop, volume);
        co_return;
    }
    if (music_.voice) mixer.Stop(music_.voice);
    music_ = {id, loop, volume, mixer.Play(request->Result, MUSIC_GROUP, loop, volume), request->Result};
}
