/** @file button_animation_controller.h A button that pops in and then pulses while it is shown. */
#pragma once

#include "engine/component.h"
#include "engine/routine.h"

/// Scales its object in x and y (z stays 1): an optional pop-in, then an endless pulse from the
/// scale it has up to `maxScale` and back to `middleScale`.
class ButtonAnimationController : public engine::Component {
public:
    float animationTime = 0.25f;
    float middleScale = 1;
    float minScale = 0;
    float maxScale = 1.2f;
    float idleAnimationTime = 0.5f;
    /// Seconds from the start of the close shrink to the end of the close routine.
    float delayAfterClose = 2;
    float closeAnimationTime = 0.25f;
    bool startWithOpenAnimation = false;

    engine::Routine AnimateOpen();
    engine::Routine AnimateIdle();
    engine::Routine AnimateClose();

protected:
    void OnEnable() override;

private:
    void SetScale(float scale);
};
