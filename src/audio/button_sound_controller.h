/** @file button_sound_controller.h The click sounds of a button: one when active, one when disabled. */
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/handle.h"

namespace engine::ui {
class Button;
}
class AlwaysInteractableButton;

enum class ButtonSoundType { NONE = 0, INACTIVE = 1, COMMON = 2, UPGRADE = 3, COMPONENT_SLOT = 4, TAB = 5, SPECIAL = 6 };

/// On an `AlwaysInteractableButton` its click plays the active sound and its inactive click the
/// inactive one; on a plain button the click plays the active sound; on neither nothing.
class ButtonSoundController : public engine::Component {
public:
    ButtonSoundType soundActive = ButtonSoundType::COMMON;
    ButtonSoundType soundInctive = ButtonSoundType::INACTIVE;
    float volume = 1;

    /// The sound of a type; empty for `NONE` and any value outside the table.
    static std::string GetSoundID(ButtonSoundType type);
    void Play(ButtonSoundType type);

protected:
    void Awake() override;

private:
    engine::Handle<engine::ui::Button> button;
    engine::Handle<AlwaysInteractableButton> buttonAIB;
};
