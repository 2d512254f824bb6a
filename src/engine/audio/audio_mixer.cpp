/** @file audio_mixer.cpp Mixer parameters and the list of playing voices. */
#include "engine/audio/audio_mixer.h"

#include <algorithm>

namespace engine {

std::optional<float> AudioMixer::GetFloat(const std::string& name) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return std::nullopt;
    return it->second;
}

AudioMixer::VoiceId AudioMixer::Play(std::shared_ptr<AudioClip> clip, const std::string& group, bool loop, float volume) {
    if (!clip) return 0;
    const VoiceId id = nextId_++;
    voices_.push_back({id, std::move(clip), group, loop, volume});
    ++playCount_;
    return id;
}

void AudioMixer::Stop(VoiceId id) {
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void AudioMixer::SetVolume(VoiceId id, float volume) {
    for (auto& v : voices_)
        if (v.id == id) v.volume = volume;
}

bool AudioMixer::IsPlaying(VoiceId id) const {
    return std::any_of(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
}

}  // namespace engine
