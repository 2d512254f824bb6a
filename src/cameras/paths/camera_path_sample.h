/** @file camera_path_sample.h One recorded camera move: the two paths it rides and its curves over time. */
#pragma once

#include <string>

#include "engine/keyframe_curve.h"

struct CameraPathSample {
    std::string cameraPathId;
    std::string targetPathId;
    /// Seconds into the sample to the camera's path time.
    engine::KeyframeCurve cameraTimeCurve;
    /// Seconds into the sample to the look-at point's path time.
    engine::KeyframeCurve targetTimeCurve;
    /// Seconds to the field of view in degrees.
    engine::KeyframeCurve fovCurve;
    /// Seconds to the roll about the view axis in degrees.
    engine::KeyframeCurve zAngleCurve;
    /// -1 until computed.
    float duration = -1;

    /// The latest last key of the four curves (a curve without keys counts 0), computed once.
    float Duration();
    void CalculateDuration();
};
