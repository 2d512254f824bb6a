/** @file audio_controller.cpp Mute state and asynchronous clip play. */
#include "audio/audio_controller.h"

#include "app/game_settings.h"
#include "app/global_data.h"
#include "core/resources_manager.h"
#include "engine/time.h"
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
    // The state entered again swaps the menu music and the muted menu's ambience.
    if (muted != (music < UNMUTED_DB)) {
        if (musicState_ != MusicState::None) {
            SwitchToMusicState(musicState_, true);
        } else {
            RestartMusic();
        }
    }
    mixer.SetFloat(MUSIC_VOLUME, muted ? MUTED_DB : UNMUTED_DB);
    mixer.SetFloat(SOUNDS_VOLUME, MutedSounds() ? MUTED_DB : UNMUTED_DB);
}

void AudioController::RestartMusic() {
    if (!music_.voice) return;
    auto& mixer = engine::Engine::Current().audio();
    mixer.Stop(music_.voice);
    music_.voice = mixer.Play(music_.clip, music_.group, music_.loop, music_.volume);
}

void AudioController::Update() {
    auto& mixer = engine::Engine::Current().audio();
    const float now = engine::Time::UnscaledTime();
    std::erase_if(oneShots_, [&](const OneShot& shot) {
        if (shot.endsAt > 0 && now >= shot.endsAt) mixer.Stop(shot.voice);
        return !mixer.IsPlaying(shot.voice);
    });
}

void AudioController::CleanSounds() {
    auto& mixer = engine::Engine::Current().audio();
    for (const OneShot& shot : oneShots_) mixer.Stop(shot.voice);
    oneShots_.clear();
}

bool AudioController::LoopPlaying(bool isSound, const std::string& id, bool loop) const {
    if (!isSound || !loop) return false;
    auto it = looped_.find(id);
    return it != looped_.end() && engine::Engine::Current().audio().IsPlaying(it->second);
}

void AudioController::StartPlayAsync(bool isSound, const std::string& _id, bool _loop, float _volume) {
    if (isSound && !_loop && MutedSounds()) return;
    if (LoopPlaying(isSound, _id, _loop)) return;
    StartRoutine(PlayWhenLoaded(isSound, _id, _loop, _volume));
}

void AudioController::StartPlay(bool isSound, const std::string& _id, bool _loop, float _volume) {
    if (isSound && !_loop && MutedSounds()) return;
    if (LoopPlaying(isSound, _id, _loop)) return;
    auto clip = ResourcesManager::Load<engine::AudioClip>("Sounds/" + _id);
    if (clip) Play(isSound, _id, _loop, _volume, std::move(clip));
}

engine::Routine AudioController::PlayWhenLoaded(bool isSound, std::string id, bool loop, float volume) {
    auto request = ResourcesManager::LoadAsync<engine::AudioClip>("Sounds/" + id);
    while (!request->IsCompleted) co_yield nullptr;
    if (!request->Result) co_return;
    if (isSound && !loop && MutedSounds()) co_return;
    // Two loads of one loop may overlap: the second finds the first playing.
    if (LoopPlaying(isSound, id, loop)) co_return;
    Play(isSound, id, loop, volume, request->Result);
}

void AudioController::Play(bool isSound, const std::string& id, bool loop, float volume, std::shared_ptr<engine::AudioClip> clip) {
    auto& mixer = engine::Engine::Current().audio();
    if (isSound) {
        const auto voice = mixer.Play(clip, SOUNDS_GROUP, loop, volume);
        if (loop) {
            looped_[id] = voice;
        } else if (voice) {
            oneShots_.push_back({voice, clip->length > 0 ? engine::Time::UnscaledTime() + clip->length : 0});
        }
        return;
    }
    if (music_.voice) mixer.Stop(music_.voice);
    music_ = {id, loop, volume, mixer.Play(clip, MUSIC_GROUP, loop, volume), clip};
}

void AudioController::StopPlay(const std::string& _id) {
    auto it = looped_.find(_id);
    if (it == looped_.end()) return;
    engine::Engine::Current().audio().Stop(it->second);
    looped_.erase(it);
}

void AudioController::StopAll() {
    auto& mixer = engine::Engine::Current().audio();
    for (const auto& [id, voice] : looped_) mixer.Stop(voice);
    looped_.clear();
}

void AudioController::StartMenuMusic() {
    auto& mixer = engine::Engine::Current().audio();
    if (music_.voice && music_.id == MAIN_MENU_AUDIO) {
        mixer.Stop(music_.voice);
        music_ = {};
    }
    auto clip = ResourcesManager::Load<engine::AudioClip>(std::string("Sounds/") + MAIN_MENU_AUDIO);
    if (!clip) return;
    if (music_.voice) mixer.Stop(music_.voice);
    music_ = {MAIN_MENU_AUDIO, true, 1, mixer.Play(clip, MENU_GROUP, true, 1), clip, MENU_GROUP};
}

void AudioController::SwitchToMusicState(MusicState state, bool forced) {
    if (state == musicState_ && !forced) return;
    constexpr float kMove = 0.5f;
    switch (state) {
        case MusicState::None: break;
        case MusicState::Menu:
            snapshot_ = {"menu", kMove};
            if (MutedMusic()) {
                StopPlay(AMBIENCE_AUDIO);
                StartPlayAsync(true, AMBIENCE_AUDIO, true, 1);
            } else {
                StartMenuMusic();
            }
            break;
        case MusicState::RaceLoading:
            snapshot_ = {"race_load", kMove};
            StartPlayAsync(true, AMBIENCE_AUDIO, true, 1);
            break;
        case MusicState::Race: snapshot_ = {"race", kMove}; break;
        case MusicState::Silence:
            snapshot_ = {"race", kMove};
            StopPlay(AMBIENCE_AUDIO);
            break;
    }
    musicState_ = state;
}
