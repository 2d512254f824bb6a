/** @file camera_path_sample.cpp A sample's length. */
#include "cameras/paths/camera_path_sample.h"

#include <algorithm>
#include <cmath>

namespace {
// Takes a sample's length from the last key of each curve, which needs keys in time order: 2, 3, 1
// and no keys give 3 s.
float LastKey(const engine::KeyframeCurve& curve) { return curve.keys().empty() ? 0 : curve.keys().back().time; }
}  // namespace

float CameraPathSample::Duration() {
    if (std::abs(duration + 1) < 1e-6f) CalculateDuration();
    return duration;
}

void CameraPathSample::CalculateDuration() {
    duration = std::max({LastKey(cameraTimeCurve), LastKey(targetTimeCurve), LastKey(fovCurve), LastKey(zAngleCurve)});
}
