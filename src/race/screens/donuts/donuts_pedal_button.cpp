/** @file donuts_pedal_button.cpp The pedal's touch. */
#include "race/screens/donuts/donuts_pedal_button.h"

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui/rect_transform.h"

// Mirrors the pedal's pressed state as a touch at its centre, added after the base class accepts
// the press and removed on release.
void DonutsPedalButton::OnPointerDown(const engine::ui::PointerEventData& data) {
    PedalButton::OnPointerDown(data);
    if (!isPressed) return;
    const engine::ui::Vector2 at = engine::ui::RectOf(gameObject()).center();
    engine::Input::SetTouch(kFingerId, at.x, at.y);
}

void DonutsPedalButton::OnPointerUp(const engine::ui::PointerEventData& data) {
    PedalButton::OnPointerUp(data);
    engine::Input::RemoveTouch(kFingerId);
}

void DonutsPedalButton::OnDisable() {
    PedalButton::OnDisable();
    // A pedal disabled while held would otherwise leave its touch behind.
    engine::Input::RemoveTouch(kFingerId);
}
