/** @file button_animation_controller.cpp The pop-in, pulse and close routines of an animated button. */
#include "ui/widgets/button_animation_controller.h"

#include "core/routine_utils.h"
#include "engine/game_object.h"

namespace {

float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

}  // namespace

void ButtonAnimationController::OnEnable() {
    StartRoutine(startWithOpenAnimation ? AnimateOpen() : AnimateIdle());
}

void ButtonAnimationController::SetScale(float scale) {
    gameObject().transform().localScale = {scale, scale, 1};
}

engine::Routine ButtonAnimationController::AnimateOpen() {
    co_yield RoutineUtils::DoWithUpdate(animationTime, [this](float t) { SetScale(Lerp(0, middleScale, t)); });
    StartRoutine(AnimateIdle());
}

engine::Routine ButtonAnimationController::AnimateIdle() {
    while (true) {
        const float from = gameObject().transform().localScale.x;
        co_yield RoutineUtils::DoWithUpdate(
            idleAnimationTime, [this, from](float t) { SetScale(Lerp(from, maxScale, t)); });
        co_yield RoutineUtils::DoWithUpdate(
            idleAnimationTime, [this](float t) { SetScale(Lerp(maxScale, middleScale, t)); });
    }
}

engine::Routine ButtonAnimationController::AnimateClose() {
    const float from = gameObject().transform().localScale.x;
    co_yield RoutineUtils::DoWithUpdate(closeAnimationTime, [this, from](float t) { SetScale(Lerp(from, minScale, t)); });
    gameObject().transform().localScale = {minScale, minScale, minScale};
    co_yield engine::WaitForSeconds{delayAfterClose - closeAnimationTime};
}
