/** @file race_camera_race_settings.h One named set of follow-camera values. */
#pragma once

#include <string>

#include "engine/keyframe_curve.h"
#include "engine/vector3.h"

/// Distances in metres, angles in degrees, rates per second. A copy holds a curve of its own.
struct RaceCameraRaceSettings {
    std::string name;     ///< "race_regular", "race_drift" or "race_on_hood"; empty: none
    std::string carSize;  ///< "small", "medium" or "large"; empty: none
    engine::Vector3 targetOffset{0, 1.2f, 0};
    float minDistance = 6.5f;
    float maxDistance = 7.5f;
    float xAngle = 5;
    float yAngle = 0;
    float axisZAngleMax = 5;
    float axisZAngleMultiplier = 30;
    float axisZInputAddAngle = 0.15f;
    float fovStart = 30;
    float fovDefault = 50;
    float fovNitro = 80;
    float watchTargetTime = 0.2f;
    float reachTargetTime = 2;
    float reachTargetTimeMove = 0;
    engine::KeyframeCurve reachTargetCurve = engine::KeyframeCurve::Linear(0, 0, 1, 1);
    float rotationDampeningX = 3;
    float rotationDampeningY = 3;
    float rotationDampeningZ = 3;
    float positionDampening = 0.8f;
    float shakesCount = 25;
    float shakeRadius = 0.2f;
    float shakeRadiusReduce = 0.9f;
    float shakeTime = 0.6f;
    friend bool operator==(const RaceCameraRaceSettings&, const RaceCameraRaceSettings&) = default;
};
