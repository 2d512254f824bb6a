/** @file interface_sounds.cpp Default sound components on the controls of a built screen or dialog. */
#include "audio/interface_sounds.h"

#include "audio/button_sound_controller.h"
#include "audio/scroller_sound_controller.h"
#include "engine/game_object.h"
#include "engine/ui/controls.h"
#include "ui/ui_sound.h"

namespace InterfaceSounds {

// Walks an object tree, parent before children, and gives buttons and scroll views a sound
// component unless they already have one, so a second pass adds nothing. Install hands this
// function to the interface's hook and Uninstall clears the hook with null.
void AddDefaults(engine::GameObject& root) {
    if (root.GetComponent<engine::ui::Button>() && !root.GetComponent<ButtonSoundController>())
        root.AddComponent<ButtonSoundController>();
    if (root.GetComponent<engine::ui::ScrollRect>() && !root.GetComponent<ScrollerSoundController>())
        root.AddComponent<ScrollerSoundController>();
    for (engine::GameObject* child : root.children()) AddDefaults(*child);
}

void Install() { UiSound::SetControlSounds(&AddDefaults); }
void Uninstall() { UiSound::SetControlSounds(nullptr); }

}  // namespace InterfaceSounds
