/** @file button_sound_controller.cpp Wiring a button's clicks to its sounds. */
#include "audio/button_sound_controller.h"

#include "audio/audio_controller.h"
#include "engine/game_object.h"
#include "ui/widgets/always_interactable_button.h"

// Plays a UI sound when a button is clicked, chosen by the button's state. Awake finds the button
// on the same object and registers listeners, which call Play; Play turns the type into a sound id
// and hands it to the shared audio controller.
std::string ButtonSoundController::GetSoundID(ButtonSoundType type) {
    switch (type) {
        case ButtonSoundType::INACTIVE: return "UI/2790";
        case ButtonSoundType::COMMON: return "UI/2774";
        case ButtonSoundType::UPGRADE:
        case ButtonSoundType::SPECIAL: return "UI/2928";
        case ButtonSoundType::COMPONENT_SLOT: return "UI/1826";
        case ButtonSoundType::TAB: return "UI/2911";
        case ButtonSoundType::NONE: break;
    }
    return {};
}

void ButtonSoundController::Awake() {
    auto* plain = gameObject().GetComponent<engine::ui::Button>();
    // The cast of a null pointer is null too, so an object without a button passes both branches
    // below and gets no listeners.
    auto* always = dynamic_cast<AlwaysInteractableButton*>(plain);
    if (plain) button = plain->GetHandle<engine::ui::Button>();
    // The handlers hold a handle, so a click after this component is gone plays nothing.
    const auto self = GetHandle<ButtonSoundController>();
    if (always) {
        buttonAIB = always->GetHandle<AlwaysInteractableButton>();
        always->onClick.AddListener([self] {
            // The type is read at click time, so changing soundActive after Awake still takes
            // effect.
            if (auto* sound = self.Get()) sound->Play(sound->soundActive);
        });
        always->onInactiveClick.AddListener([self] {
            if (auto* sound = self.Get()) sound->Play(sound->soundInctive);
        });
    } else if (plain) {
        plain->onClick.AddListener([self] {
            if (auto* sound = self.Get()) sound->Play(sound->soundActive);
        });
    }
}

void ButtonSoundController::Play(ButtonSoundType type) {
    const std::string id = GetSoundID(type);
    // NONE and unlisted values arrive here as an empty id and end without a sound, as does a click
    // while no audio controller exists.
    if (id.empty() || !AudioController::IsInstantiated()) return;
    AudioController::Instance()->StartPlay(true, id, false, volume);
}
