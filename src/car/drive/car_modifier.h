/** @file car_modifier.h A timed change to how a car drives (a start, a burn, a finish). */
#pragma once

/// Runs while enabled; its clock counts the seconds since it started, and when the clock passes
/// `duration` (above 0) it stops itself. The car control calls `Tick` every physics step.
class CarModifier {
public:
    virtual ~CarModifier() = default;

    /// Starts when not running; false when it was running already or its start step declined.
    bool Start();
    /// Stops when running: its stop step runs and the clock goes back to 0.
    void Stop();
    bool Enabled() const { return enabled_; }
    float Clock() const { return clock_; }
    /// Advances the clock of a running modifier and runs its step; stops it past `duration`.
    void Tick(float seconds);
    /// False for a modifier whose car runs its own step in place of `Tick` (the nitro tank).
    bool TicksWithCar() const { return ticksWithCar_; }

    float duration = 0;

protected:
    virtual bool OnStart() { return true; }
    virtual void OnStop() {}
    virtual void OnStep(float /*seconds*/) {}

    bool ticksWithCar_ = true;

private:
    bool enabled_ = false;
    float clock_ = 0;
};
