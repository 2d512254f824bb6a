/** @file audio_source.cpp Playing, pausing and stopping a source's clip on the engine's mixer. */
#include "engine/audio/audio_source.h"

#include "engine/engine.h"
#include "engine/time.h"

namespace engine {

// Ties a source to at most one mixer voice, known by its id, with 0 for none. Play stops the old
// voice before starting another, and Update counts unscaled time to end a clip that does not loop.
void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Update() {
    if (!voice_ || loop || paused_) return;
    played_ += Time::UnscaledDeltaTime();
    if (!clip || played_ >= clip->length) Stop();
}

void AudioSource::Play() {
    Stop();
    if (!clip || !Engine::Exists()) return;
    played_ = 0;
    voice_ = Engine::Current().audio().Play(*this);
}

void AudioSource::Stop() {
    if (voice_ && Engine::Exists()) Engine::Current().audio().Stop(voice_);
    voice_ = 0;
    paused_ = false;
}

void AudioSource::Pause() {
    if (!isPlaying() || paused_) return;
    // Set before the mixer call, since the mixer reads this flag back when it refreshes the voice.
    paused_ = true;
    Engine::Current().audio().Pause(voice_);
}

void AudioSource::UnPause() {
    if (!isPlaying() || !paused_) return;
    paused_ = false;
    Engine::Current().audio().UnPause(voice_);
}

bool AudioSource::isPlaying() const { return voice_ && Engine::Exists() && Engine::Current().audio().IsPlaying(voice_); }

}  // namespace engine
