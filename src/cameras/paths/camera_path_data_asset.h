/** @file camera_path_data_asset.h A recorded camera sequence: its samples, in order, and the paths they ride. */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cameras/paths/camera_path_sample.h"
#include "cameras/paths/path_data.h"

struct CameraPathDataAsset {
    std::vector<CameraPathSample> samples;
    std::vector<PathData> paths;
    /// The path selected while authoring; no effect on playing.
    PathData currentPath;
    bool showSamplesList = true, showPathsList = true, showCurvesList = true;

    /// The first path of the name, or null.
    PathData* Find(const std::string& name);

    struct ReadResult;
    /// {"samples": [{"cameraPathId", "targetPathId", "cameraTimeCurve", "targetTimeCurve",
    /// "fovCurve", "zAngleCurve"}], "paths": [{"name", "isClosed", "curves": [{"startPoint",
    /// "handlePoint1", "handlePoint2", "endPoint"}]}]}, points {x, y, z}, curves {"keys": [...]}.
    /// A path without curves, with a curve of no length or an unfit point is left out; so is a
    /// sample naming a path that is not there or without keys. Each leaves an error naming the
    /// file and the item.
    static ReadResult Read(std::string_view text, const std::string& file);
    /// A built-in resource ("CameraPaths/MainMenu"); its errors are logged. Empty when missing.
    static std::shared_ptr<CameraPathDataAsset> LoadBuiltIn(const std::string& resourcePath);
};

struct CameraPathDataAsset::ReadResult {
    CameraPathDataAsset asset;
    std::vector<std::string> errors;
};
