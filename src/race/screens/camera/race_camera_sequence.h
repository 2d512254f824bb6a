/** @file race_camera_sequence.h The camera's part of the race run until the cutscenes take it over. */
#pragma once

#include "car/drive/race_phase.h"

class RaceCamera;

/// A drag race's follow view at `Ready` (it vibrates at `Steady` and follows once the car
/// runs); at `Go` the follow module of the race type unless it is current already; at `FinishStarted` the finish shots in the finish
/// sequence's order: `Finish1` for the time the car needs for 70 m, `Finish2` until the car
/// stands, then the hand-held idle. Other phases change nothing.
class RaceCameraSequence {
public:
    static constexpr float kFinishDistance = 70;
    /// Bounds of the two finish waits, for a car that stands or never stops.
    static constexpr float kLongestFirstShot = 5, kLongestSecondShot = 8;

    static void OnPhase(RaceCamera& camera, RacePhase phase);
};
