/** @file tutorial_ui.h The in-race prompts that freeze the tutorial race until the player gives their input. */
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/tween.h"

class CarInput;

/// Shows when enabled (pausing the race unless it is `RaceTutorial1`); every frame, also at time
/// scale 0, reads the player's input and on its release condition hides (resuming the race) and
/// destroys itself once the hide has ended.
class TutorialUi : public engine::Component {
public:
    static constexpr float kAnimationSeconds = 0.25f;

    /// The "visible" state of the prompt's animation, here the alpha of its group.
    engine::Handle<engine::ui::CanvasGroup> animator;
    bool isLeft = false;
    bool visible() const { return visible_; }

    /// Whether the prompts name keys (keys reach the game as pressed, or the input mode is the
    /// keyboard's) rather than the race HUD's buttons.
    static bool NamesKeys();

    virtual void Hide();
    void OnAppearAnimationFinished() {}
    void OnHideAnimationFinished();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    /// Whether the player's input shows what the prompt asks.
    virtual bool Released() const = 0;
    /// What the release does to the input before hiding.
    virtual void OnRelease() {}
    virtual bool PausesRace() const { return true; }
    bool SteersToItsSide() const;

    CarInput* input_ = nullptr;

private:
    void Animate(float to, bool thenDestroy);
    bool visible_ = false;
    engine::ui::TweenPtr tween_;
};

class NitroTutorial : public TutorialUi {
protected:
    bool Released() const override;
};

class DriftTutorial : public TutorialUi {
protected:
    bool Released() const override;
};

/// Steering to its side; both drift flags are then set.
class DriftHoldTutorial : public TutorialUi {
protected:
    bool Released() const override { return SteersToItsSide(); }
    void OnRelease() override;
};

/// Steering to its side; both drift flags are then cleared.
class LeftTurnTutorial : public TutorialUi {
protected:
    bool Released() const override { return SteersToItsSide(); }
    void OnRelease() override;
};

class RightTurnTutorial : public LeftTurnTutorial {};

/// Any key or touch; the race goes on under it.
class RaceTutorial1 : public TutorialUi {
protected:
    void Awake() override;
    bool Released() const override;
    bool PausesRace() const override { return false; }
};

/// Keeps its object only in a race whose data switches the tutorial on.
class EnableInTutorialRace : public engine::Component {
protected:
    void Awake() override;
};
