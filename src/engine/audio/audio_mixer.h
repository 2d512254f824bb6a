/** @file audio_mixer.h The audio mixer: named parameters in decibels and the clips playing through it. */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/asset.h"

namespace engine {

/// Nothing is heard on this machine: a played clip is a voice in a list until it is stopped.
class AudioMixer {
public:
    using VoiceId = std::uint64_t;

    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<AudioClip> clip;
        std::string group;
        bool loop = false;
        float volume = 1;
    };

    /// Exposed parameters, such as a group's volume in dB; one never set reads as none.
    void SetFloat(const std::string& name, float value) { parameters_[name] = value; }
    std::optional<float> GetFloat(const std::string& name) const;

    /// Plays the clip through the group; none plays nothing and gives 0.
    VoiceId Play(std::shared_ptr<AudioClip> clip, const std::string& group, bool loop, float volume);
    void Stop(VoiceId id);
    /// The volume of a playing voice; nothing for one that is not playing.
    void SetVolume(VoiceId id, float volume);
    bool IsPlaying(VoiceId id) const;
    const std::vector<Voice>& voices() const { return voices_; }
    /// Clips played since the mixer was made, stopped ones too.
    int playCount() const { return playCount_; }

    /// The listener hears nothing while paused (a paused race).
    bool listenerPaused = false;

private:
    std::map<std::string, float> parameters_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
    int playCount_ = 0;
};

}  // namespace engine
