/** @file configurations_extensions_paints.h Colours and finishes of the configuration's paints. */
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "config/styling_records.h"
#include "engine/color32.h"
#include "profile/car_look_data.h"

namespace ConfigurationsExtensions {

/// `color` as six hexadecimal RGB digits, opaque; a text of any other form logs an error and
/// gives magenta.
engine::Color32 ToColor(const PaintConfig& paint);
/// "#" and `color` (or `specColor`) read as an HTML colour: #RGB, #RGBA, #RRGGBB or #RRGGBBAA.
/// None when the text is no such colour.
std::optional<engine::Color32> GetColor(const PaintConfig& paint);
std::optional<engine::Color32> GetSpecColor(const PaintConfig& paint);
/// Metallic, Matted, Chrome, in this order, as the paint offers them.
std::vector<DataModel::PaintType> GetAllBodyPaintTypes(const PaintConfig& paint);

}  // namespace ConfigurationsExtensions

namespace ConfigurationsUtils {

inline constexpr engine::Color32 kMissingPaintColor{255, 0, 255, 255};

/// The colour of the first paint of the id; magenta, reported as a missing configuration entry,
/// when there is none.
engine::Color32 GetColorByPaintId(std::string_view paintId);

}  // namespace ConfigurationsUtils
