/** @file always_interactable_button.h A button that reports presses while disabled. */
#pragma once

#include "engine/ui/controls.h"

class AlwaysInteractableButton : public engine::ui::Button {
public:
    engine::ui::UiEvent<> onInactiveClick;
    engine::ui::UiEvent<>& OnInactiveClick() { return onInactiveClick; }

    /// Pressing always does something while the button is active.
    bool IsPressable() const override { return IsActiveAndEnabled(); }
    /// Presses, then shows the pressed state for the colour fade in real time.
    void OnSubmit() override;

protected:
    /// The normal click when interactable, else `onInactiveClick`.
    void Press() override;
};
