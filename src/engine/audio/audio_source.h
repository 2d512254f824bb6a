/** @file audio_source.h A sound source on a scene object: one clip played through the mixer. */
#pragma once

#include <memory>
#include <string>

#include "engine/asset.h"
#include "engine/audio/audio_mixer.h"
#include "engine/component.h"

namespace engine {

/// Plays its clip through the mixer group. Its settings apply to the playing voice as they
/// change (a muted source plays silently); a clip played once ends when its length has played
/// (unpaused, in unscaled time), and any voice ends with the source.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    std::string outputAudioMixerGroup = "sounds";
    bool mute = false;
    bool playOnAwake = true;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    /// Plays on while the listener is paused.
    bool ignoreListenerPause = false;
    float spatialBlend = 0;
    float minDistance = 1, maxDistance = 500;
    float dopplerLevel = 1;

    /// Stops what plays and starts the clip from its beginning; nothing without a clip.
    void Play();
    void Stop();
    /// Holds the voice where it is; `UnPause` goes on from there. Nothing without a voice.
    void Pause();
    void UnPause();
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    /// The mixer's voice of the clip playing; 0 when none.
    AudioMixer::VoiceId voice() const { return voice_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    AudioMixer::VoiceId voice_ = 0;
    bool paused_ = false;
    float played_ = 0;  ///< seconds of the clip played since `Play`
};

/// The scene's ear; a race camera with its own switches this one off while it runs.
class AudioListener : public Component {};

}  // namespace engine
