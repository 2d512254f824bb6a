/** @file race_camera_race_drag_settings.h The drag race follow camera; curves over the race progress. */
#pragma once

#include "engine/keyframe_curve.h"

/// The curves run from 0 at the start line to 1 at the finish line. A copy holds curves of its own.
struct RaceCameraRaceDragSettings {
    engine::KeyframeCurve targetOffsetX = engine::KeyframeCurve::Linear(0, 0, 1, 0);
    engine::KeyframeCurve targetOffsetY = engine::KeyframeCurve::Linear(0, 1.1f, 1, 1.1f);
    engine::KeyframeCurve targetOffsetZ = engine::KeyframeCurve::Linear(0, 0.25f, 1, 0.25f);
    float minDistance = 6.5f;
    float maxDistance = 7.5f;
    engine::KeyframeCurve xAngle = engine::KeyframeCurve::Linear(0, 0, 1, 1);
    engine::KeyframeCurve yAngle = engine::KeyframeCurve::Linear(0, 0, 1, 1);
    engine::KeyframeCurve zAngle = engine::KeyframeCurve::Linear(0, 0, 1, 1);
    float fovDefault = 50;
    float fovNitro = 80;
    float rotationDampening = 3;
    float positionDampening = 0.8f;
    friend bool operator==(const RaceCameraRaceDragSettings&, const RaceCameraRaceDragSettings&) = default;
};
