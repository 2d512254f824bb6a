/** @file audio_mixer.h The audio mixer: named parameters in decibels, snapshots and the voices playing through it. */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/asset.h"

namespace engine {

class AudioSource;

/// Nothing is heard on this machine: a played clip is a voice in a list until it is stopped,
/// and every setting a real mixer would apply stays readable on it.
class AudioMixer {
public:
    using VoiceId = std::uint64_t;

    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<AudioClip> clip;
        std::string group;
        bool loop = false;
        float volume = 1;
        float pitch = 1;
        bool mute = false;
        bool paused = false;
        bool ignoreListenerPause = false;
        float spatialBlend = 0;  ///< 0: flat, 1: fully 3D
        float minDistance = 1, maxDistance = 500;
        float dopplerLevel = 1;
        const AudioSource* owner = nullptr;  ///< none for a bare voice
    };

    /// A move between snapshots: `progress` runs from 0 to 1 over `seconds`.
    struct Transition {
        std::string current;
        std::string target;
        float seconds = 0;
        float progress = 1;
    };

    /// Exposed parameters, such as a group's volume in dB; one never set reads as none. A change
    /// goes to the log.
    void SetFloat(const std::string& name, float value);
    std::optional<float> GetFloat(const std::string& name) const;

    /// Plays the clip through the group; none plays nothing and gives 0.
    VoiceId Play(std::shared_ptr<AudioClip> clip, const std::string& group, bool loop, float volume);
    /// A voice of the source's clip and settings, which follow the source while it plays.
    VoiceId Play(const AudioSource& owner);
    void Stop(VoiceId id);
    void Pause(VoiceId id);
    void UnPause(VoiceId id);
    /// The volume of a bare playing voice; nothing for one that is not playing.
    void SetVolume(VoiceId id, float volume);
    bool IsPlaying(VoiceId id) const;
    /// Every voice with its settings as they are now.
    const std::vector<Voice>& voices() const;
    const Voice* Find(VoiceId id) const;
    /// Clips played since the mixer was made, stopped ones too.
    int playCount() const { return playCount_; }

    /// Starts a move to the snapshot; a move under way goes on from where it is.
    void TransitionTo(const std::string& snapshot, float seconds);
    const Transition& transition() const { return transition_; }
    /// Advances the move under way by the seconds; the target becomes current when it ends.
    void Advance(float seconds);

    /// The listener hears nothing while paused (a paused race); voices that ignore the pause play on.
    bool listenerPaused = false;

    /// One line per start, stop, pause, resume and parameter change ("start
    /// UI/2774 sounds once vol 1.00 pitch 1.00"); none: not logged.
    using LogSink = std::function<void(const std::string& line)>;
    void SetLogSink(LogSink sink) { log_ = std::move(sink); }
    /// The clip's name under the sound folder: its file below "Sounds/" without the extension,
    /// else its asset name.
    static std::string ClipLabel(const AudioClip* clip);

private:
    void Log(const std::string& line) const;
    std::string Describe(const Voice& voice) const;
    Voice* FindMutable(VoiceId id);

    std::map<std::string, float> parameters_;
    mutable std::vector<Voice> voices_;
    Transition transition_;
    VoiceId nextId_ = 1;
    int playCount_ = 0;
    LogSink log_;
};

}  // namespace engine
