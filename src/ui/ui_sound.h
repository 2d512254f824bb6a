/** @file ui_sound.h The opening sounds of dialogs, through the installed player. */
#pragma once

#include <functional>
#include <string>

#include "engine/handle.h"

namespace engine {
class AudioSource;
class GameObject;
}

/// Clips are named under the sound folder of the audio manager ("UI/4090"). Sound effects, not
/// looped, at volume 1.
namespace UiSound {

using Player = std::function<void(const std::string& clipId)>;

/// The audio manager installs itself here; without one a play is only logged.
void SetPlayer(Player player);
void Play(const std::string& clipId);

/// A sound whose source the caller holds, so that destroying the source stops it; the audio
/// manager installs it. None without one, when sounds are muted or the clip is missing.
using SourcePlayer = std::function<engine::Handle<engine::AudioSource>(const std::string& clipId)>;
void SetSourcePlayer(SourcePlayer player);
engine::Handle<engine::AudioSource> Start(const std::string& clipId);

/// The sounds of the controls of a screen or dialog just built (buttons, scroll views); the
/// audio manager installs them, without one the controls are silent.
using ControlSounds = void (*)(engine::GameObject& root);
void SetControlSounds(ControlSounds add);
void AddControlSounds(engine::GameObject& root);

}  // namespace UiSound
