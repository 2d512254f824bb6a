/** @file audio_mixer.cpp Mixer parameters, snapshot moves and the list of playing voices. */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cstdio>

#include "engine/audio/audio_source.h"

namespace engine {

namespace {

// Keeps the list of playing voices, the named parameters and the snapshot move, and logs changes
// to voices and parameters. A voice is either bare, with settings of its own, or owned by an
// AudioSource, whose settings are copied in again whenever voices are read through Find or
// voices(). Stopping a voice erases it, so being in the list is what counts as playing. Snapshot
// moves progress only through Advance.
std::string Fixed(float value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    return text;
}

// Leaves id and owner alone. The clip is copied too, so a source given another clip while playing
// changes what its voice reports.
void CopySettings(const AudioSource& source, AudioMixer::Voice& voice) {
    voice.clip = source.clip;
    voice.group = source.outputAudioMixerGroup;
    voice.loop = source.loop;
    voice.volume = source.volume;
    voice.pitch = source.pitch;
    voice.mute = source.mute;
    voice.paused = source.isPaused();
    voice.ignoreListenerPause = source.ignoreListenerPause;
    voice.spatialBlend = source.spatialBlend;
    voice.minDistance = source.minDistance;
    voice.maxDistance = source.maxDistance;
    voice.dopplerLevel = source.dopplerLevel;
}

}  // namespace

// A file "a/Sounds/UI/click.wav" gives "UI/click": the text after the last "Sounds/" (7
// characters), less its extension.
std::string AudioMixer::ClipLabel(const AudioClip* clip) {
    if (!clip) return {};
    const std::string file = clip->file.generic_string();
    if (const auto at = file.rfind("Sounds/"); at != std::string::npos && !file.empty()) {
        std::string label = file.substr(at + 7);
        // A dot with a slash after it belongs to a folder name, so "v1.2/click" stays whole.
        if (const auto dot = label.rfind('.'); dot != std::string::npos && label.find('/', dot) == std::string::npos)
            label.erase(dot);
        return label;
    }
    return clip->name;
}

void AudioMixer::Log(const std::string& line) const {
    if (log_) log_(line);
}

std::string AudioMixer::Describe(const Voice& v) const {
    return ClipLabel(v.clip.get()) + " " + v.group + (v.loop ? " loop" : " once") + " vol " + Fixed(v.volume, 2) +
           " pitch " + Fixed(v.pitch, 2) + (v.mute ? " muted" : "");
}

void AudioMixer::SetFloat(const std::string& name, float value) {
    auto it = parameters_.find(name);
    // Setting the same value again is silent, but the first set of a name is logged whatever its
    // value.
    if (it != parameters_.end() && it->second == value) return;
    parameters_[name] = value;
    Log("mixer " + name + " " + Fixed(value, 0) + " dB");
}

std::optional<float> AudioMixer::GetFloat(const std::string& name) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return std::nullopt;
    return it->second;
}

AudioMixer::VoiceId AudioMixer::Play(std::shared_ptr<AudioClip> clip, const std::string& group, bool loop, float volume) {
    // 0 can stand for "no voice" because ids count up from 1.
    if (!clip) return 0;
    Voice voice;
    voice.id = nextId_++;
    voice.clip = std::move(clip);
    voice.group = group;
    voice.loop = loop;
    voice.volume = volume;
    voices_.push_back(voice);
    ++playCount_;
    Log("start " + Describe(voice));
    return voice.id;
}

AudioMixer::VoiceId AudioMixer::Play(const AudioSource& owner) {
    if (!owner.clip) return 0;
    Voice voice;
    voice.id = nextId_++;
    // A plain pointer that later reads follow, so the source must stop its voice before it is
    // destroyed; AudioSource does so in OnDestroy.
    voice.owner = &owner;
    CopySettings(owner, voice);
    voice.paused = false;
    voices_.push_back(voice);
    ++playCount_;
    Log("start " + Describe(voice));
    return voice.id;
}

AudioMixer::Voice* AudioMixer::FindMutable(VoiceId id) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const {
    for (Voice& v : voices_)
        if (v.id == id) {
            // Refreshing inside a const method works because the list is mutable. The returned
            // pointer holds only until a voice is added or removed.
            if (v.owner) CopySettings(*v.owner, v);
            return &v;
        }
    return nullptr;
}

void AudioMixer::Stop(VoiceId id) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    if (it == voices_.end()) return;
    // Logged before the erase, which ends the voice the line describes.
    Log("stop " + ClipLabel(it->clip.get()) + " " + it->group);
    voices_.erase(it);
}

void AudioMixer::Pause(VoiceId id) {
    Voice* v = FindMutable(id);
    // A repeated pause is dropped for bare voices only. An owned voice's flag is just a copy of
    // its source's, and AudioSource filters repeats itself.
    if (!v || (!v->owner && v->paused)) return;
    v->paused = true;
    Log("pause " + ClipLabel(v->clip.get()) + " " + v->group);
}

void AudioMixer::UnPause(VoiceId id) {
    Voice* v = FindMutable(id);
    if (!v || (!v->owner && !v->paused)) return;
    v->paused = false;
    Log("resume " + ClipLabel(v->clip.get()) + " " + v->group);
}

void AudioMixer::SetVolume(VoiceId id, float volume) {
    // Owned voices are passed over, as the next read would overwrite the volume from the source.
    if (Voice* v = FindMutable(id); v && !v->owner) v->volume = volume;
}

bool AudioMixer::IsPlaying(VoiceId id) const {
    return std::any_of(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
}

const std::vector<AudioMixer::Voice>& AudioMixer::voices() const {
    for (Voice& v : voices_)
        if (v.owner) CopySettings(*v.owner, v);
    return voices_;
}

void AudioMixer::TransitionTo(const std::string& snapshot, float seconds) {
    // An unfinished move counts as arrived: going from A to B and then asking for C makes B
    // current, with progress starting again at 0.
    if (transition_.progress < 1 && !transition_.target.empty()) transition_.current = transition_.target;
    transition_.target = snapshot;
    transition_.seconds = std::max(seconds, 0.0f);
    // A move of no length ends at once, so Advance never divides by zero seconds.
    transition_.progress = transition_.seconds > 0 ? 0.0f : 1.0f;
    if (transition_.progress >= 1) transition_.current = snapshot;
}

void AudioMixer::Advance(float seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (transition_.progress >= 1 || !(seconds > 0)) return;
    // With a move of 2 seconds, a step of 0.5 adds 0.25 to the progress.
    transition_.progress = std::min(1.0f, transition_.progress + seconds / transition_.seconds);
    if (transition_.progress >= 1) transition_.current = transition_.target;
}

}  // namespace engine
