/** @file audio_source.h A sound source on a scene object: one clip played through the mixer. */
#pragma once

#include <memory>
#include <string>

#include "engine/asset.h"
#include "engine/audio/audio_mixer.h"
#include "engine/component.h"

namespace engine {

/// Plays its clip through the mixer group; a muted source plays at volume 0. Its voice ends
/// with the source.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    std::string group = "sounds";
    bool mute = false;
    bool playOnAwake = true;
    bool loop = false;
    float volume = 1;

    /// Stops what plays and starts the clip from its beginning; nothing without a clip.
    void Play();
    void Stop();
    bool isPlaying() const;
    /// The mixer's voice of the clip playing; 0 when none.
    AudioMixer::VoiceId voice() const { return voice_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    AudioMixer::VoiceId voice_ = 0;
};

}  // namespace engine
