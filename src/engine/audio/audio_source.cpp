/** @file audio_source.cpp Playing and stopping a source's clip on the engine's mixer. */
#include "engine/audio/audio_source.h"

#include "engine/engine.h"

namespace engine {

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Play() {
    Stop();
    if (!clip || !Engine::Exists()) return;
    voice_ = Engine::Current().audio().Play(clip, group, loop, mute ? 0.0f : volume);
}

void AudioSource::Stop() {
    if (voice_ && Engine::Exists()) Engine::Current().audio().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const { return voice_ && Engine::Exists() && Engine::Current().audio().IsPlaying(voice_); }

}  // namespace engine
