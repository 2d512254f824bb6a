/** @file race_camera_config_reader.h Reads the camera configuration from its JSON text. */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "race/screens/camera/race_camera_config_asset.h"

/// Keys are the field names; a 3-vector is {"x", "y", "z"}, a curve {"keys": [{"time", "value",
/// "inTangent", "outTangent"}]}. What does not read keeps its default and is told in `errors`
/// (the file, the key and the value), so a race still runs on a damaged file.
class RaceCameraConfigReader {
public:
    struct Result {
        RaceCameraConfigAsset asset;
        std::vector<std::string> errors;
    };

    static Result Read(std::string_view text, const std::string& fileName);
    /// The built-in resource, each error logged; the defaults when it is missing.
    static std::shared_ptr<RaceCameraConfigAsset> LoadBuiltIn();
};
