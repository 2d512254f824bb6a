/** @file splash_screen_animator.h The fade-in and fade-out of a loading overlay, in three kinds. */
#pragma once

#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/canvas.h"

namespace engine {
class GameObject;
}

/// On every overlay template. The fades run on real time, so a time scale of 0 does not stop them.
/// The routines hold the overlay weakly: destroying it mid-fade ends them.
class SplashScreenAnimator : public engine::Component {
public:
    static constexpr float ANIMATION_TIME = 0.25f;

    virtual void ShowImidiate() = 0;
    virtual engine::Routine Show() = 0;
    virtual engine::Routine Hide() = 0;

    /// Bound to a control of the templates: stops the overlay's routines and reloads the game.
    void EmergencyReloadGame();

    /// Opacity from 0 to 1 (or 1 to 0) over the duration; the last step shows the end value
    /// exactly. Without a group it only keeps the time.
    static engine::Routine Fade(engine::Handle<engine::ui::CanvasGroup> group, float duration,
                                bool fadeIn);

protected:
    static void SetAlpha(const engine::Handle<engine::ui::CanvasGroup>& group, float alpha);
    static void SetActive(const engine::Handle<engine::GameObject>& object, bool active);
};

/// A background that fades in with the content shown after it.
class SplashScreen1Animator : public SplashScreenAnimator {
public:
    engine::Handle<engine::ui::CanvasGroup> Bg;
    engine::Handle<engine::GameObject> Content;

    void ShowImidiate() override;
    engine::Routine Show() override;
    engine::Routine Hide() override;
};

/// A background alone, with quick fades.
class SplashScreen2Animator : public SplashScreenAnimator {
public:
    static constexpr float kFadeTime = 1.0f / 12;
    engine::Handle<engine::ui::CanvasGroup> Bg;

    void ShowImidiate() override;
    engine::Routine Show() override;
    engine::Routine Hide() override;
};

/// A veil that closes, swaps the content and opens again.
class SplashScreen3Animator : public SplashScreenAnimator {
public:
    engine::Handle<engine::ui::CanvasGroup> Bg;
    engine::Handle<engine::GameObject> Content;

    void ShowImidiate() override;
    engine::Routine Show() override;
    engine::Routine Hide() override;
};
