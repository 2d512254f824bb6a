/** @file brake_race.h What the brake race car asks of the brake race it drives in. */
#pragma once

#include "car/drive/race_phase.h"

/// The running brake race, as its car sees it. The brake race controller registers itself while
/// it lives; with none registered the car reads a race that never starts and a clock at 0.
class IBrakeRace {
public:
    virtual ~IBrakeRace() = default;
    /// Seconds on the race's clock.
    virtual float ElapsedTime() const = 0;
    /// The clock's reading when the phase became `Go`.
    virtual float StartTime() const = 0;
    virtual RacePhase Phase() const = 0;
    virtual void SetPhase(RacePhase phase) = 0;

    static IBrakeRace* Current() { return current_; }
    static void SetCurrent(IBrakeRace* race) { current_ = race; }

private:
    static inline IBrakeRace* current_ = nullptr;
};
