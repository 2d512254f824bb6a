/** @file audio_controller.h The scene's audio manager: mute state on the mixer and clips played by identifier. */
#pragma once

#include <map>
#include <string>

#include "core/singleton.h"
#include "engine/audio/audio_mixer.h"

/// The music states the race screens switch to.
enum class MusicState { None = 0, RaceLoading = 2, Race = 3 };

/// The mute flags come from the user settings; the mixer groups "music" and "sounds" are driven
/// by the parameters "volume_music" and "volume_sounds".
class AudioController : public Singleton<AudioController> {
public:
    static constexpr const char* MUSIC_VOLUME = "volume_music";
    static constexpr const char* SOUNDS_VOLUME = "volume_sounds";
    static constexpr const char* MUSIC_GROUP = "music";
    static constexpr const char* SOUNDS_GROUP = "sounds";
    static constexpr float MUTED_DB = -80;
    static constexpr float UNMUTED_DB = 0;

    /// Sets both volumes from the settings' mute flags; when the music's flag no longer matches
    /// the mixer, the current music is restarted first.
    void RefreshMuteState();

    /// Loads "Sounds/<id>" without blocking and plays it; a non-looped sound is skipped while
    /// sounds are muted, and a missing clip plays nothing. Music replaces the current music.
    void StartPlayAsync(bool isSound, const std::string& _id, bool _loop, float _volume);

    /// Loads "Sounds/<id>" now and plays it, by the rules of `StartPlayAsync`.
    void StartPlay(bool isSound, const std::string& _id, bool _loop, float _volume);
    /// Stops the looped sound of the id and forgets it.
    void StopPlay(const std::string& _id);
    /// Stops every looped sound and empties the table of them.
    void StopAll();
    /// The scene's listener on or off (the race camera turns it off while it is enabled).
    void AudioListenerSetActive(bool active) { listenerActive_ = active; }
    bool AudioListenerActive() const { return listenerActive_; }
    /// Nothing when the state is unchanged and not forced; `Race` moves the mixer to the race
    /// snapshot over 0.5 s.
    void SwitchToMusicState(MusicState state, bool forced = false);
    MusicState musicState() const { return musicState_; }
    struct SnapshotMove {
        std::string name;
        float seconds = 0;
    };
    /// The last snapshot the mixer was asked to move to.
    const SnapshotMove& lastSnapshot() const { return snapshot_; }
    /// The looped sounds playing, by id.
    const std::map<std::string, engine::AudioMixer::VoiceId>& loopedSounds() const { return looped_; }

    /// The music voice playing now; 0 when there is none.
    engine::AudioMixer::VoiceId currentMusic() const { return music_.voice; }

protected:
    /// Installs itself as the player of the dialogs' opening sounds.
    void Awake() override;
    void OnDestroy() override;

private:
    struct Music {
        std::string id;
        bool loop = true;
        float volume = 1;
        engine::AudioMixer::VoiceId voice = 0;
        std::shared_ptr<engine::AudioClip> clip;
    };

    engine::Routine PlayWhenLoaded(bool isSound, std::string id, bool loop, float volume);
    void Play(bool isSound, const std::string& id, bool loop, float volume, std::shared_ptr<engine::AudioClip> clip);
    bool LoopPlaying(bool isSound, const std::string& id, bool loop) const;
    void RestartMusic();

    Music music_;
    std::map<std::string, engine::AudioMixer::VoiceId> looped_;
    bool listenerActive_ = true;
    MusicState musicState_ = MusicState::None;
    SnapshotMove snapshot_;
};
