/** @file button_animation_controller.cpp The pop-in, pulse and close routines of an animated button. */
#include "ui/widgets/button_animation_controller.h"

#include <utility>

#include "core/routine_utils.h"
#include "engine/game_object.h"

namespace {

// Animates a button's scale through chained routines: an optional growth from 0 to `middleScale`,
// then an endless pulse between `middleScale` and `maxScale`. Closing is a separate routine that
// shrinks from the current scale to `minScale`. Each stage hands its scale on through the
// transform, which is the only state they share.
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
    auto grow = RoutineUtils::DoWithUpdate(animationTime, [this](float t) { SetScale(Lerp(0, middleScale, t)); });
    co_yield std::move(grow);
    StartRoutine(AnimateIdle());
}

engine::Routine ButtonAnimationController::AnimateIdle() {
    while (true) {
        // Read from the transform so that the first swell continues from whatever scale the button
        // has; later rounds begin at `middleScale`, where the settle ended.
        const float from = gameObject().transform().localScale.x;
        auto swell = RoutineUtils::DoWithUpdate(idleAnimationTime, [this, from](float t) { SetScale(Lerp(from, maxScale, t)); });
        co_yield std::move(swell);
        auto settle = RoutineUtils::DoWithUpdate(idleAnimationTime, [this](float t) { SetScale(Lerp(maxScale, middleScale, t)); });
        co_yield std::move(settle);
    }
}

engine::Routine ButtonAnimationController::AnimateClose() {
    const float from = gameObject().transform().localScale.x;
    auto shrink = RoutineUtils::DoWithUpdate(closeAnimationTime, [this, from](float t) { SetScale(Lerp(from, minScale, t)); });
    co_yield std::move(shrink);
    // `SetScale` keeps z at 1, so the final scale is written here on all three axes.
    gameObject().transform().localScale = {minScale, minScale, minScale};
    // The delay counts from the start of the close, so the shrink time is taken off: with a delay
    // of 0.5 and a shrink of 0.2, 0.3 seconds remain.
    co_yield engine::WaitForSeconds{delayAfterClose - closeAnimationTime};
}
