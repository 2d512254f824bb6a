/** @file click_scale.cpp The press effect's tweens. */
#include "ui/widgets/click_scale.h"

#include "engine/game_object.h"

// Shrinks the object while the control is held and brings it back to scale 1 on release, using a
// Selectable on the same object when `button` was not assigned.
void ClickScale::Start() {
    if (!button)
        if (auto* found = gameObject().GetComponent<engine::ui::Selectable>())
            button = found->GetHandle<engine::ui::Selectable>();
}

void ClickScale::ScaleTo(float value, float duration) {
    engine::ui::Selectable* control = button.Get();
    if (!control || !control->interactable) return;
    // A quick release can come before the press tween ends; completing that one first keeps two
    // tweens from writing the same scale.
    if (tweenScale) tweenScale->Complete();
    tweenScale = engine::ui::Tweens::ScaleTo(gameObject(), value, duration);
    tweenScale->SetEase(engine::ui::Ease::InOutQuad).SetUpdate(true);
}

void ClickScale::OnPointerDown(const engine::ui::PointerEventData&) {
    ScaleTo(scale, timeDown);
}

void ClickScale::OnPointerUp(const engine::ui::PointerEventData&) {
    ScaleTo(1, timeUp);
}
