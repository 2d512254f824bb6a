/** @file tour_item_animation.cpp A tour item's animation, held back while a splash screen shows. */
#include "campaign/tour_item_animation.h"

#include "state/localization_manager.h"
#include "ui/splash_screen_controller.h"

// Holds an item's animation until no splash covers it, then enables the animator and plays the
// named state, while Update keeps the label in step. The splash is sampled before the yield, so
// even without one the animation starts a frame late.
engine::Routine TourItemAnimation::StartAnimation(std::string name) {
    for (;;) {
        auto* splash = SplashScreenController::InstanceIfAny();
        const bool showing = splash && splash->IsActive();
        co_yield nullptr;
        if (!showing) break;
    }
    if (engine::Animator* anim = animator.Get()) {
        anim->SetEnabled(true);
        anim->Play(name);
    }
}

// The label is emptied when nothing plays, and written only when its text differs. A playing state
// other than the completed one reads as "opening".
void TourItemAnimation::Update() {
    auto* label = animationLabel.Get();
    if (!label) return;
    const engine::Animator* anim = animator.Get();
    std::string text;
    if (anim && anim->enabled() && anim->IsPlaying())
        text = LocalizationManager::Get(anim->CurrentState() == animationCompletedName ? "completed" : "opening");
    if (label->text != text) label->text = text;
}
