/** @file masked_group_animation.cpp Revealing and covering with the loading overlay. */
#include "ui/widgets/masked_group_animation.h"

#include <algorithm>

#include "engine/routine.h"
#include "engine/time.h"
#include "ui/splash_screen_controller.h"

namespace {
// Each frame moves a mask's fill amount and an overlay's alpha in opposite directions, toward 0 or
// 1. The splash screen's hide and show events choose the direction: each starts a delayed routine
// that sets `directionToHide` and turns on `animate`, and Update does the rest. Awake sets the
// starting look, OnEnable subscribes and OnDisable unsubscribes.
float Toward(float value, float goal, float step) {
    // The step stops at the goal: 0.95 with a step of 0.1 toward 1 gives 1, not 1.05.
    return value < goal ? std::min(goal, value + step) : std::max(goal, value - step);
}
}  // namespace

void MaskedGroupAnimation::Awake() {
    // Enabled: starts covered and waits for the overlay to go; disabled: stays revealed.
    const bool covered = enabled();
    if (auto* m = mask.Get()) m->SetFillAmount(covered ? 0 : 1);
    if (auto* o = overlay.Get()) {
        o->color.a = covered ? 1 : 0;
        // Update writes this whole colour back, so its red, green and blue must be taken from the
        // image first.
        overlayColor = o->color;
    }
}

void MaskedGroupAnimation::OnEnable() {
    SplashScreenController* controller = SplashScreenController::InstanceIfAny();
    if (controller) {
        // OnDisable removes the listeners through this handle, so they leave the controller they
        // were added to.
        splash_ = controller->GetHandle<SplashScreenController>();
        auto self = GetHandle<MaskedGroupAnimation>();
        hideListener_ = controller->onHide.AddListener([self] {
            if (self) self->OnOverlayHidden();
        });
        showListener_ = controller->onShow.AddListener([self] {
            if (self) self->OnOverlayShown();
        });
    }
    // With no splash screen, or one that is already inactive, there is no hide event to wait for,
    // so the reveal is started here.
    if (!controller || !controller->IsActive()) OnOverlayHidden();
}

void MaskedGroupAnimation::OnDisable() {
    if (SplashScreenController* controller = splash_.Get()) {
        controller->onHide.RemoveListener(hideListener_);
        controller->onShow.RemoveListener(showListener_);
    }
    splash_.Reset();
}

void MaskedGroupAnimation::OnOverlayHidden() {
    After(delayAppear, true);
}

void MaskedGroupAnimation::OnOverlayShown() {
    After(delayHide, false);
}

void MaskedGroupAnimation::After(float delay, bool toHide) {
    StartRoutine(
        [](engine::Handle<MaskedGroupAnimation> self, float delay, bool toHide) -> engine::Routine {
            co_yield engine::WaitForSeconds(delay);
            // The component can be destroyed during the delay, so the handle is checked before a
            // member is touched.
            if (!self) co_return;
            self->directionToHide = toHide;
            self->animate = true;
        }(GetHandle<MaskedGroupAnimation>(), delay, toHide));
}

void MaskedGroupAnimation::Update() {
    if (!animate) return;
    const float step = speed * engine::Time::DeltaTime();
    if (auto* m = mask.Get())
        m->SetFillAmount(Toward(m->fillAmount(), directionToHide ? 1.0f : 0.0f, step));
    if (auto* o = overlay.Get()) {
        overlayColor.a = Toward(o->color.a, directionToHide ? 0.0f : 1.0f, step);
        o->color = overlayColor;
    }
}
