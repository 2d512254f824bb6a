/** @file external_part_data_extensions.h Extra parameters of a car's body part (glass alpha, rim size, rim colours). */
#pragma once

#include <optional>
#include <string>

#include "profile/car_look_data.h"

namespace ExternalPartDataExtensions {

/// The saved text of a value: the general form with at most 7 significant digits and a point,
/// whatever the locale (0.25 is "0.25", 1 is "1", 1/3 is "0.3333333").
std::string ToText(float value);

/// Stores the value's text under the key, replacing what the key held.
void SetAdditionalParameter(DataModel::ExternalPartData& part, const std::string& key, float value);
/// The same under the parameter's name.
void SetAdditionalParameter(DataModel::ExternalPartData& part, DataModel::ExternalPartAddParamType type, float value);

/// The stored text; when the key is missing the default's text, or none without a default.
std::optional<std::string> GetAdditionalParameter(const DataModel::ExternalPartData& part, const std::string& key,
                                                  std::optional<float> defaultValue = std::nullopt);
std::optional<std::string> GetAdditionalParameter(const DataModel::ExternalPartData& part,
                                                  DataModel::ExternalPartAddParamType type,
                                                  std::optional<float> defaultValue = std::nullopt);

/// A stored text read back as a float; none when it does not read whole as a finite number.
std::optional<float> ParseValue(const std::optional<std::string>& text);

}  // namespace ExternalPartDataExtensions
