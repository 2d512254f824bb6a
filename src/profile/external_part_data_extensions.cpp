/** @file external_part_data_extensions.cpp Extra parameters of a body part in their text form. */
#include "profile/external_part_data_extensions.h"

#include <charconv>
#include <cmath>
#include <string>

namespace ExternalPartDataExtensions {

// Keeps float parameters of a body part as text in its `AdditionalParams` map. Stored values and
// defaults both go through one formatter, so a reader gets the same form from either. The
// overloads that take a parameter type turn it into its name and hand over to those with a string
// key, so both ways reach the same entry. Reading gives text, which `ParseValue` turns back into a
// float.
std::string ToText(float value) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 7);
    return ec == std::errc() ? std::string(text, end) : std::string("0");
}

void SetAdditionalParameter(DataModel::ExternalPartData& part, const std::string& key, float value) {
    part.AdditionalParams[key] = ToText(value);
}

void SetAdditionalParameter(DataModel::ExternalPartData& part, DataModel::ExternalPartAddParamType type, float value) {
    SetAdditionalParameter(part, DataModel::ToString(type), value);
}

std::optional<std::string> GetAdditionalParameter(const DataModel::ExternalPartData& part, const std::string& key,
                                                  std::optional<float> defaultValue) {
    if (auto it = part.AdditionalParams.find(key); it != part.AdditionalParams.end()) return it->second;
    // The default is only returned, never stored, so the key stays missing.
    if (defaultValue) return ToText(*defaultValue);
    return std::nullopt;
}

std::optional<std::string> GetAdditionalParameter(const DataModel::ExternalPartData& part,
                                                  DataModel::ExternalPartAddParamType type,
                                                  std::optional<float> defaultValue) {
    return GetAdditionalParameter(part, DataModel::ToString(type), defaultValue);
}

std::optional<float> ParseValue(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    float value = 0;
    const char* first = text->data();
    const char* last = first + text->size();
    auto [end, ec] = std::from_chars(first, last, value);
    // The whole text must be used up, so "0.5x" gives none. `from_chars` also accepts "inf" and
    // "nan", which the finite test refuses.
    if (ec != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace ExternalPartDataExtensions
