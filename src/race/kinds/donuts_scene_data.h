/** @file donuts_scene_data.h The donuts place of the menu scene as authored data: its points, the
 * figure and its camera. */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/vector3.h"
#include "race/kinds/donuts_cutscene_config.h"

/// A point of the place, in the place's own frame.
struct DonutsScenePoint {
    engine::Vector3 position;
    float yaw = 0;  ///< degrees
};

/// The resource "Race/Donuts": the one-point centre, the two points of the figure, the camera's
/// start pose, whether the car may fail and the figure's settings.
struct DonutsSceneData {
    static constexpr const char* kResourcePath = "Race/Donuts";

    bool dontFailed = false;
    DonutsScenePoint drift1Point;
    std::vector<DonutsScenePoint> drift2Points;
    /// The donuts camera's start position in the place's frame.
    engine::Vector3 cameraPosition{0, 6, -14};
    DonutsCutsceneConfig curvesConfig;

    /// Reads what reads and keeps the default of everything else; each value that does not read
    /// is one line in `errors`, naming the key.
    static DonutsSceneData Read(std::string_view text, std::vector<std::string>& errors);
    /// The built-in resource, its errors logged; the defaults when it is missing.
    static DonutsSceneData LoadBuiltIn();
};
