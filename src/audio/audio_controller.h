/** @file audio_controller.h The scene's audio manager: music states, mute state on the mixer and clips played by name. */
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/audio/audio_source.h"
#include "engine/handle.h"
#include "engine/routine.h"

/// The music states: menus, race loading, the race itself and the claim's silence.
enum class MusicState { None = 0, Menu = 1, RaceLoading = 2, Race = 3, Silence = 4 };

const char* ToString(MusicState state);

/// A one-shot still tracked: its clip name and source (gone once the clip has ended).
struct AudioSourceDescrp {
    std::string name;
    engine::Handle<engine::AudioSource> source;
    float endsAt = 0;  ///< unscaled time the clip ends
};

/// Every sound goes through here by clip name ("Sounds/<name>"). Looped sounds are kept by name,
/// one source each; one-shots are tracked until their clip ends. Mute flags come from the user
/// settings and reach the mixer as the parameters "volume_music" and "volume_sounds". Every
/// source is a component of this object.
class AudioController : public Singleton<AudioController> {
public:
    static constexpr const char* MUSIC_VOLUME = "volume_music";
    static constexpr const char* SOUNDS_VOLUME = "volume_sounds";
    static constexpr const char* MAIN_MENU_AUDIO = "serene";
    /// The ambience of race loading and of the menus with the music muted.
    static constexpr const char* AMBIENCE_AUDIO = "surround1";
    static constexpr float MUTED_DB = -80;
    static constexpr float UNMUTED_DB = 0;
    static constexpr float kSnapshotSeconds = 0.5f;

    // The mixer's snapshots and groups, set on the object in the start-up scene.
    std::string menu = "menu";
    std::string race = "race";
    std::string race_load = "race_load";
    std::string soundsGroup = "sounds";
    std::string musicGroup = "music";
    std::string menuGroup = "menu";
    std::string mainMenuAudioName = MAIN_MENU_AUDIO;
    engine::Handle<engine::AudioListener> audioListener;

    /// Plays "Sounds/<_id>" now. A looped name already playing gives its source unchanged; before
    /// the user settings are loaded, a one-shot sound while sounds are muted, a one-shot of music
    /// while music is muted, or a missing clip give none. Loops start even when muted.
    engine::AudioSource* StartPlay(bool isSound, const std::string& _id, bool _loop, float _volume);
    /// The same checks now, then the clip loads on later frames and plays when it has loaded
    /// (dropped when its name has started looping meanwhile).
    void StartPlayAsync(bool isSound, const std::string& _id, bool _loop, float _volume);
    /// Stops the looped sound of the name; nothing when it is not looping.
    void StopPlay(const std::string& _id);
    /// Whether a looped sound of the name plays (one-shots never count).
    bool IsPlaying(const std::string& _id) const;
    /// The volume of the looped sound of the name; nothing when it is not looping.
    void SetVolume(const std::string& _id, float _value);
    /// Stops every looped sound; one-shots play on.
    void StopAll();
    /// Stops every tracked one-shot; loops play on.
    void CleanSounds();
    /// Nothing when the state is unchanged and not forced; else the mixer moves to the state's
    /// snapshot over 0.5 s and the state starts or stops its sounds.
    void SwitchToMusicState(MusicState newState, bool forced = false);
    /// Applies the settings' mute flags to the mixer; a music flag the mixer disagrees with first
    /// enters the current state again, which swaps the menu music and the muted menu's ambience.
    void RefreshMuteState();
    void AudioListenerSetActive(bool _value);
    bool AudioListenerActive() const;

    MusicState musicState() const { return currentState; }
    struct SnapshotMove {
        std::string name;
        float seconds = 0;
    };
    /// The last snapshot the mixer was asked to move to.
    const SnapshotMove& lastSnapshot() const { return snapshot_; }
    /// The looped sources by name.
    const std::map<std::string, engine::Handle<engine::AudioSource>>& loopedSounds() const { return loopedAudio; }
    /// The looped source of the name, or none.
    engine::AudioSource* Looped(const std::string& _id) const;
    std::size_t oneShotCount() const { return sounds.size(); }
    const std::vector<AudioSourceDescrp>& oneShots() const { return sounds; }

    /// `--sound-log`: the sound log also goes to standard error.
    static void SetLogToStandardError(bool value);
    /// One line of the sound log, on the `Audio` channel (and standard error when asked).
    static void LogLine(const std::string& line);

protected:
    /// Installs the players of dialog sounds, control sounds and car sounds.
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    MusicState currentState = MusicState::None;
    std::map<std::string, engine::Handle<engine::AudioSource>> loopedAudio;
    std::vector<AudioSourceDescrp> sounds;

    bool Skipped(bool isSound, bool loop) const;
    std::shared_ptr<engine::AudioClip> LoadClip(const std::string& id);
    engine::Routine PlayWhenLoaded(bool isSound, std::string id, bool loop, float volume);
    engine::AudioSource* Play(const std::string& group, const std::string& id, bool loop, float volume,
                              std::shared_ptr<engine::AudioClip> clip);
    void MoveTo(MusicState state, const std::string& snapshot);

    SnapshotMove snapshot_;
    /// Names whose clip did not load: warned once, not looked for again.
    std::set<std::string> missing_;
};
