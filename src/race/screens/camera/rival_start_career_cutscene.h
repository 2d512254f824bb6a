/** @file rival_start_career_cutscene.h The fly-by over a rival on one lane. */
#pragma once

#include <string>

#include "engine/keyframe_curve.h"
#include "race/screens/camera/camera_cutscene_item.h"

/// A copy holds items and a curve of its own.
struct RivalStartCareerCutscene {
    std::string trajectory;
    CameraCutsceneItem first;
    CameraCutsceneItem last;
    engine::KeyframeCurve curve = engine::KeyframeCurve::Linear(0, 0, 1, 1);
    float animationTime = 1;
    friend bool operator==(const RivalStartCareerCutscene&, const RivalStartCareerCutscene&) = default;
};
