/** @file splash_screen_animator.cpp The overlay fades on real time. */
#include "ui/splash_screen_animator.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/time.h"
#include "state/application_manager.h"

// The handle is resolved on each call, so a group destroyed in the middle of a fade is skipped and
// the fade runs on to its end.
void SplashScreenAnimator::SetAlpha(const engine::Handle<engine::ui::CanvasGroup>& group,
                                    float alpha) {
    if (auto* g = group.Get()) g->alpha = alpha;
}

void SplashScreenAnimator::SetActive(const engine::Handle<engine::GameObject>& object,
                                     bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}

// Moves the alpha from 0 to 1, or from 1 to 0 when fadeIn is false, in about 60 steps. Progress is
// measured on the real clock and not counted in steps, so a slow frame makes a bigger jump instead
// of a longer fade. The duration is a divisor and has to be above zero.
engine::Routine SplashScreenAnimator::Fade(engine::Handle<engine::ui::CanvasGroup> group,
                                           float duration, bool fadeIn) {
    float elapsed = 0;
    double noted = engine::Time::RealtimeSinceStartup();
    while (elapsed <= duration) {
        const float part = std::clamp(elapsed / duration, 0.0f, 1.0f);
        SetAlpha(group, fadeIn ? part : 1 - part);
        co_yield engine::WaitForSecondsRealtime(duration / 60);
        const double now = engine::Time::RealtimeSinceStartup();
        const float before = elapsed;
        elapsed += static_cast<float>(now - noted);
        noted = now;
        // Makes the last step land exactly on the end. With a duration of 1, going from 0.99 to
        // 1.01 is cut to 1, so one more pass sets the full alpha; after that before equals
        // duration, nothing is cut and the loop ends.
        if (elapsed > duration && before < duration) elapsed = duration;
    }
}

// Running fades are stopped first, so none goes on changing the overlay during the reload. Their
// alpha stays where it was. Without an application manager nothing is loaded.
void SplashScreenAnimator::EmergencyReloadGame() {
    StopAllRoutines();
    if (ApplicationManager::IsInstantiated()) ApplicationManager::Instance()->LoadGame();
}

// --- kind 1 ----------------------------------------------------------------------------------

void SplashScreen1Animator::ShowImidiate() {
    SetAlpha(Bg, 1);
    SetActive(Content, true);
}

// The content stays hidden until the background is opaque, so it never shows over a half-faded
// screen. Hide runs the other way round: content off first, then the fade.
engine::Routine SplashScreen1Animator::Show() {
    auto content = Content;
    SetActive(content, false);
    co_yield Fade(Bg, ANIMATION_TIME, true);
    SetActive(content, true);
}

engine::Routine SplashScreen1Animator::Hide() {
    SetActive(Content, false);
    co_yield Fade(Bg, ANIMATION_TIME, false);
}

// --- kind 2 ----------------------------------------------------------------------------------

void SplashScreen2Animator::ShowImidiate() {
    SetAlpha(Bg, 1);
}

engine::Routine SplashScreen2Animator::Show() {
    co_yield Fade(Bg, kFadeTime, true);
}

engine::Routine SplashScreen2Animator::Hide() {
    co_yield Fade(Bg, kFadeTime, false);
}

// --- kind 3 ----------------------------------------------------------------------------------

void SplashScreen3Animator::ShowImidiate() {
    // For this kind the background is a curtain and not a backdrop: at rest it is transparent and
    // the content is visible.
    SetAlpha(Bg, 0);
    SetActive(Content, true);
}

// The curtain closes, the content is switched on behind it at full alpha, and the curtain opens
// again, so the switch itself is not seen. The whole takes two ANIMATION_TIME spans. Hide does the
// same with the content switched off.
engine::Routine SplashScreen3Animator::Show() {
    auto bg = Bg;
    auto content = Content;
    SetActive(content, false);
    co_yield Fade(bg, ANIMATION_TIME, true);
    SetActive(content, true);
    co_yield Fade(bg, ANIMATION_TIME, false);
}

engine::Routine SplashScreen3Animator::Hide() {
    auto bg = Bg;
    auto content = Content;
    co_yield Fade(bg, ANIMATION_TIME, true);
    SetActive(content, false);
    co_yield Fade(bg, ANIMATION_TIME, false);
}
