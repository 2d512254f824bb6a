/** @file audio_controller.h The scene's audio manager: mute state on the mixer and clips played by identifier. */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/audio/audio_mixer.h"

/// The music states: menus, race loading, the race itself and the claim's silence.
enum class MusicState { None = 0, Menu = 1, RaceLoading = 2, Race = 3, Silence = 4 };

/// The mute flags come from the user settings; the mixer groups "music" and "sounds" are driven
/// by the parameters "volume_music" and "volume_sounds".
class AudioController : public Singleton<AudioController> {
public:
    static constexpr const char* MUSIC_VOLUME = "volume_music";
    static constexpr const char* SOUNDS_VOLUME = "volume_sounds";
    static constexpr const char* MUSIC_GROUP = "music";
    static constexpr const char* SOUNDS_GROUP = "sounds";
    /// Where the menu music plays once it has started.
    static constexpr const char* MENU_GROUP = "menu";
    static constexpr const char* MAIN_MENU_AUDIO = "serene";
    /// The ambience of race loading and of the menus with the music muted.
    static constexpr const char* AMBIENCE_AUDIO = "surround1";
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
    /// Stops every looped sound and empties the table of them; one-shots play on.
    void StopAll();
    /// Stops every one-shot sound still playing; loops play on.
    void CleanSounds();
    /// The scene's listener on or off (the race camera turns it off while it is enabled).
    void AudioListenerSetActive(bool active) { listenerActive_ = active; }
    bool AudioListenerActive() const { return listenerActive_; }
    /// Nothing when the state is unchanged and not forced. Each state moves the mixer to its
    /// snapshot over 0.5 s ("menu", "race_load", "race"; `Silence` takes "race"): `Menu` restarts
    /// the menu music, or with the music muted the ambience loop; `RaceLoading` starts the
    /// ambience loop; `Silence` stops it.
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
    const std::string& currentMusicId() const { return music_.id; }
    const std::string& currentMusicGroup() const { return music_.group; }
    /// One-shot sounds still tracked (until their clip's length has passed or `CleanSounds`).
    std::size_t oneShotCount() const { return oneShots_.size(); }

protected:
    /// Installs itself as the player of the dialogs' opening sounds.
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct Music {
        std::string id;
        bool loop = true;
        float volume = 1;
        engine::AudioMixer::VoiceId voice = 0;
        std::shared_ptr<engine::AudioClip> clip;
        std::string group = MUSIC_GROUP;
    };
    struct OneShot {
        engine::AudioMixer::VoiceId voice = 0;
        float endsAt = 0;  ///< unscaled time; 0: a clip of unknown length plays until cleaned
    };

    engine::Routine PlayWhenLoaded(bool isSound, std::string id, bool loop, float volume);
    void Play(bool isSound, const std::string& id, bool loop, float volume, std::shared_ptr<engine::AudioClip> clip);
    bool LoopPlaying(bool isSound, const std::string& id, bool loop) const;
    void RestartMusic();
    void StartMenuMusic();

    Music music_;
    std::map<std::string, engine::AudioMixer::VoiceId> looped_;
    std::vector<OneShot> oneShots_;
    bool listenerActive_ = true;
    MusicState musicState_ = MusicState::None;
    SnapshotMove snapshot_;
};
