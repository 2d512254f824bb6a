/** @file race_camera_module_during_drift_race.h The drift race follow view. */
#pragma once

#include "race/screens/camera/race_camera_follow_module.h"

/// The regular view without the tilt case, heading from the lane alone, roll and heading rates swapped.
class RaceCameraModuleDuringDriftRace : public RaceCameraFollowModule {
public:
    explicit RaceCameraModuleDuringDriftRace(RaceCamera& camera) : RaceCameraFollowModule(camera, Style::Drift) {}
};
