/** @file donuts_minigame.h What the donuts car asks of the donuts game and of its camera. */
#pragma once

#include "car/drive/donuts_type.h"
#include "car/drive/race_phase.h"

/// The running donuts game, as its car sees it: the phase, the kind of game and the figure's
/// curves at the current curve time. The game registers itself while it lives; with none
/// registered the car reads a one-point game that never starts, with flat curves.
class IDonutsMinigame {
public:
    virtual ~IDonutsMinigame() = default;
    virtual RacePhase Phase() const = 0;
    virtual void SetPhase(RacePhase phase) = 0;
    virtual DonutsType GameType() const = 0;
    /// The car never fails: it holds the lowest speed instead.
    virtual bool DontFailed() const = 0;
    /// Heading (degrees) from the first point to the second.
    virtual float GetAngleOffset() const = 0;
    virtual float GetTimeForCurve() const = 0;
    /// The figure's curves at the curve time: car yaw, wheel steering, body pitch and roll
    /// (degrees) and the factor on the car's distance from the centre.
    virtual float GetCarAngle() const = 0;
    virtual float GetWheelsAngle() const = 0;
    virtual float GetCarDistanceCoeff() const = 0;
    virtual float GetCarBodyXRotate() const = 0;
    virtual float GetCarBodyZRotate() const = 0;

    static IDonutsMinigame* Current() { return current_; }
    static void SetCurrent(IDonutsMinigame* game) { current_ = game; }

private:
    static inline IDonutsMinigame* current_ = nullptr;
};

/// The donuts follow camera's shake, as the car drives it; none registered: no shake.
class IDonutsCamera {
public:
    virtual ~IDonutsCamera() = default;
    virtual void VibroStart() = 0;
    virtual void VibroStop() = 0;

    static IDonutsCamera* Current() { return current_; }
    static void SetCurrent(IDonutsCamera* camera) { current_ = camera; }

private:
    static inline IDonutsCamera* current_ = nullptr;
};
