/** @file i_tutorial_trigger.h What the player's car asks of a tutorial zone it enters. */
#pragma once

/// A tutorial step's zone (a component on an object tagged "Tutorial"); the tutorial side says
/// what the step does.
class ITutorialTrigger {
public:
    virtual ~ITutorialTrigger() = default;
    /// Runs the step when the zone is active and enabled, then disables the zone: every step
    /// runs once.
    virtual void PlayerEntered() = 0;
};
