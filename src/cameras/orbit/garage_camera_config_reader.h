/** @file garage_camera_config_reader.h Checked reading of an orbit camera's settings asset. */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cameras/orbit/garage_camera_config_item.h"

namespace GarageCameraConfigReader {

struct Result {
    GarageCameraConfigAsset asset;
    /// One per unfit field, naming the file, the field and the value.
    std::vector<std::string> errors;
};

/// {"showItemsList", "items": [item...]}, an item's keys its field names; the restraints are
/// objects {"Min", "Max", "Default"} and {"Default180", "Default90", "MinDelta", "MaxDelta"},
/// the offset {"x", "y"}. Whatever does not read keeps the record's default.
Result Read(std::string_view text, const std::string& file);

}  // namespace GarageCameraConfigReader
