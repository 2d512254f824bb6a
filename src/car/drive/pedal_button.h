/** @file pedal_button.h An on-screen driving button, held like a pedal. */
#pragma once

#include "engine/ui/selectable.h"

/// `isPressed` while a finger holds it; a tap (down and up between two reads) still counts as
/// one press for `TakePress`.
class PedalButton : public engine::ui::Selectable {
public:
    bool isPressed = false;

    void OnPointerDown(const engine::ui::PointerEventData& data) override;
    void OnPointerUp(const engine::ui::PointerEventData& data) override;
    /// Whether it went down since the last call.
    bool TakePress();

protected:
    void OnDisable() override;

private:
    int presses_ = 0;
};
