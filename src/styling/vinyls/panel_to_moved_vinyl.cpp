/** @file panel_to_moved_vinyl.cpp The move handle's states and its per-frame reading of the touches. */
#include "styling/vinyls/panel_to_moved_vinyl.h"

#include <cmath>

#include "audio/audio_controller.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui/screen_point.h"
#include "styling/vinyls/vinyl_editor_utils.h"

// Turns the touches over the move handle into two exclusive states that decide how fingers act on
// the vinyl. Step, run once per frame, calls OnEnter and OnExit, while a press of the button goes
// to OnClickButton. These methods change the flags, the colours and the blocker together, so what
// is drawn matches the state. The sizes must already be in pixels when Near measures a touch: on a
// screen 1500 pixels wide the scale is 1.5, and a width of 200 becomes 300.
void PanelToMovedVinyl::Awake() {
    // At once, so its editor's first step after the handle shows measures in pixels.
    const float scale = static_cast<float>(engine::Engine::Current().device().screenWidth) / kLayoutWidth;
    editPanelWidth *= scale;
    buttonWidth *= scale;
    OnExit();
}

engine::ui::Vector2 PanelToMovedVinyl::ScreenPosition() const { return engine::ui::ScreenCentre(gameObject()); }

float PanelToMovedVinyl::EulerZ() const { return VinylEditorUtils::EulerZ(turn); }

void PanelToMovedVinyl::ShowBlocker(bool shown) {
    if (engine::GameObject* blocker = objectToBlockedCamera.Get()) blocker->SetActive(shown);
}

void PanelToMovedVinyl::OnEnter() {
    if (AudioController::IsInstantiated()) AudioController::Instance()->StartPlay(true, kSound, false, 1);
    isPressed = true;
    ShowBlocker(true);
    if (auto* circle = imgCircle.Get()) circle->color = activeColor;
}

void PanelToMovedVinyl::OnExit() {
    isPressed = false;
    isUsingScaleAndRotation = false;
    ShowBlocker(false);
    if (auto* circle = imgCircle.Get()) circle->color = passiveColor;
    if (auto* button = imgButton.Get()) button->color = passiveColorButton;
}

void PanelToMovedVinyl::OnClickButton() {
    OnExit();
    // OnExit has just hidden the blocker, so it must be shown again after that call.
    ShowBlocker(true);
    isUsingScaleAndRotation = true;
    if (auto* button = imgButton.Get()) button->color = activeColorButton;
}

bool PanelToMovedVinyl::Near(float x, float y) const {
    const engine::ui::Vector2 at = ScreenPosition();
    // The width is a diameter: at 300 pixels, a touch up to and including 150 pixels from the
    // centre counts.
    return std::hypot(x - at.x, y - at.y) <= editPanelWidth / 2;
}

void PanelToMovedVinyl::Step() {
    using engine::Input;
    const int count = Input::TouchCount();
    // A held mouse button without touches keeps the current state.
    if (count == 0 && !Input::GetMouseButton(0)) {
        OnExit();
    } else if (count == 1) {
        const engine::Touch touch = Input::GetTouch(0);
        if (touch.phase == engine::TouchPhase::Began && Near(touch.x, touch.y)) OnEnter();
        else if (touch.phase == engine::TouchPhase::Ended) OnExit();
    } else if (count == 2) {
        for (int i = 0; i < 2; ++i) {
            const engine::Touch touch = Input::GetTouch(i);
            if (touch.phase == engine::TouchPhase::Began && Near(touch.x, touch.y)) OnEnter();
        }
    }
    // The button's state wins over an OnEnter from this same step; the blocker stays shown for it.
    if (isUsingScaleAndRotation && isPressed) {
        isPressed = false;
        if (auto* circle = imgCircle.Get()) circle->color = passiveColor;
    }
}
