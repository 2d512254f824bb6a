/** @file swipe_sound_controller.cpp Which swipes sound. */
#include "audio/swipe_sound_controller.h"

#include <cmath>

#include "audio/audio_controller.h"
#include "engine/game_object.h"
#include "ui/dialog_controller.h"
#include "ui/screen_controller.h"

// Plays one interface sound for a swipe that passes the filters. The subscription lives from
// enable to disable, and a nonzero `token_` marks it, so a second enable does not subscribe twice.
// Each swipe is checked for where it began, then for a covering dialog, then for direction, before
// the audio controller is asked to play.
void SwipeSoundController::OnEnable() {
    if (token_) return;
    // The callback keeps a handle instead of `this`, so a swipe that arrives when the handle no
    // longer resolves is dropped.
    const auto self = GetHandle<SwipeSoundController>();
    token_ = engine::FingerSwipe::Subscribe([self](const engine::SwipeFinger& finger) {
        if (auto* sound = self.Get()) sound->OnSwipe(finger);
    });
}

void SwipeSoundController::OnDisable() {
    engine::FingerSwipe::Unsubscribe(token_);
    token_ = 0;
}

bool SwipeSoundController::DialogOver() const {
    if (!gameObject().GetComponent<ScreenController>()) return false;
    const auto* dialog = gameObject().GetComponentInChildren<DialogController>();
    return dialog && dialog->IsActiveAndEnabled();
}

void SwipeSoundController::OnSwipe(const engine::SwipeFinger& finger) {
    if (finger.isStartedOverGui && !canStartOverGUI) return;
    if (DialogOver()) return;
    if (type != SwipeType::Both) {
        // Only the sizes count, not the signs: a delta of (30, -40) is silent for Horizontal and
        // sounds for Vertical.
        const float across = std::abs(finger.swipeScreenDelta.x), along = std::abs(finger.swipeScreenDelta.y);
        // An exactly diagonal swipe counts for both directions.
        if (type == SwipeType::Horizontal && across < along) return;
        if (type == SwipeType::Vertical && along < across) return;
    }
    if (AudioController::IsInstantiated()) AudioController::Instance()->StartPlay(true, "UI/1345", false, volume);
}
