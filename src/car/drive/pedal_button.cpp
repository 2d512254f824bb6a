/** @file pedal_button.cpp Holding and releasing a driving button. */
#include "car/drive/pedal_button.h"

void PedalButton::OnPointerDown(const engine::ui::PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (!IsInteractable()) return;
    isPressed = true;
    ++presses_;
}

void PedalButton::OnPointerUp(const engine::ui::PointerEventData& data) {
    Selectable::OnPointerUp(data);
    isPressed = false;
}

bool PedalButton::TakePress() {
    const bool pressed = presses_ > 0;
    presses_ = 0;
    return pressed;
}

void PedalButton::OnDisable() {
    // A hidden button lets go: nothing would ever lift the finger off it.
    isPressed = false;
    presses_ = 0;
}
