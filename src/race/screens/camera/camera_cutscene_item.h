/** @file camera_cutscene_item.h One camera pose of a shot. */
#pragma once

#include "engine/vector3.h"

/// Copies are deep: every field is a value.
struct CameraCutsceneItem {
    engine::Vector3 offset;        ///< camera position, local to a reference the user names
    engine::Vector3 lookAtOffset;  ///< the point looked at, local to a frame the user names
    float fov = 30;                ///< degrees, vertical
    float zDelta = 0;              ///< extra roll about the viewing axis, degrees
    friend bool operator==(const CameraCutsceneItem&, const CameraCutsceneItem&) = default;
};
