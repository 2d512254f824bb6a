/** @file pvp_drag_cutscene.h The drag intro's two shots and the ready shot. */
#pragma once

#include <array>

#include "engine/keyframe_curve.h"
#include "race/screens/camera/camera_cutscene_item.h"

/// A copy holds items and curves of its own.
struct PvPDragCutscene {
    std::array<CameraCutsceneItem, 2> first{};
    float firstAnimationTime = 1;
    engine::KeyframeCurve firstCurve = engine::KeyframeCurve::Linear(0, 0, 1, 1);
    /// Its end pose is also what the tyre-minigame camera aims at.
    std::array<CameraCutsceneItem, 2> second{};
    float secondAnimationTime = 1;
    engine::KeyframeCurve secondCurve = engine::KeyframeCurve::Linear(0, 0, 1, 1);
    CameraCutsceneItem third;
    float thirdAnimationTime = 1;
    engine::KeyframeCurve thirdCurve = engine::KeyframeCurve::Linear(0, 0, 1, 1);
    friend bool operator==(const PvPDragCutscene&, const PvPDragCutscene&) = default;
};
