/** @file ui_sound.cpp The installed player of UI sounds. */
#include "ui/ui_sound.h"

#include "core/console.h"

namespace UiSound {
namespace {
// Holds three replaceable hooks for UI audio and forwards each request to the matching one.
// Playing or starting a clip with no hook installed only writes a log line, while control sounds
// are then skipped. Both function objects are static locals, built on first use, so a hook can be
// installed even during another file's static initialisation.
Player& installed() {
    static Player player;
    return player;
}
SourcePlayer& sourcePlayer() {
    static SourcePlayer player;
    return player;
}
ControlSounds controls = nullptr;
}  // namespace

void SetSourcePlayer(SourcePlayer player) { sourcePlayer() = std::move(player); }

engine::Handle<engine::AudioSource> Start(const std::string& clipId) {
    // Calling an empty std::function throws, so it is tested first; the log fallback returns an
    // empty handle.
    if (sourcePlayer()) return sourcePlayer()(clipId);
    Console::Log("[UiController] sound " + clipId);
    return {};
}

void SetControlSounds(ControlSounds add) { controls = add; }

void AddControlSounds(engine::GameObject& root) {
    if (controls) controls(root);
}

void SetPlayer(Player player) {
    installed() = std::move(player);
}

void Play(const std::string& clipId) {
    if (installed()) {
        installed()(clipId);
    } else {
        Console::Log("[UiController] sound " + clipId);
    }
}

}  // namespace UiSound
