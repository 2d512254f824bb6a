/** @file car_race.h What a race car asks of the race it drives in. */
#pragma once

#include "car/drive/race_phase.h"
#include "car/drive/race_type.h"

class CarControl;

/// The running race, as its cars see it. The race controller registers itself while it lives;
/// with none registered, cars read a race that has not started.
class ICarRace {
public:
    virtual ~ICarRace() = default;
    /// Seconds of race time since `Go` (scaled time).
    virtual float TrackTime() const = 0;
    virtual RacePhase Phase() const = 0;
    virtual void SetPhase(RacePhase phase) = 0;
    virtual RaceType Type() const = 0;
    /// The player's car counted its finish: cars still running get their finish times from it.
    virtual void ValidateFinishTime() = 0;
    /// A bot passed the next of its checkpoint times: a dynamic checkpoint is laid there.
    virtual void DropCheckpoint(CarControl& bot, float trajectoryTime) = 0;

    static ICarRace* Current() { return current_; }
    /// The race controller while it lives; it clears itself (nullptr) when it goes.
    static void SetCurrent(ICarRace* race) { current_ = race; }

private:
    static inline ICarRace* current_ = nullptr;
};
