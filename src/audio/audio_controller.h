/** @file audio_controller.h The scene's audio manager: mute state on the mixer and clips played by identifier. */
#pragma once

#include <string>

#include "core/singleton.h"
#include "engine/audio/audio_mixer.h"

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
    void RestartMusic();

    Music music_;
};
