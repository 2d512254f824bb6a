/** @file external_part_data_extensions.cpp Extra parameters of a body part in their text form. */
#include "profile/external_part_data_extensions.h"

#include <charconv>
#include <string>

namespace ExternalPartDataExtensions {

void SetAdditionalParameter(DataModel::ExternalPartData& part, DataModel::ExternalPartAddParamType type, float value) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    part.AdditionalParams[DataModel::ToString(type)] = ec == std::errc() ? std::string(text, end) : std::string("0");
}

}  // namespace ExternalPartDataExtensions
