/** @file car_materials.h The car's materials made from the record's paints. */
#pragma once

#include <memory>
#include <string>

#include "engine/color.h"
#include "engine/material.h"
#include "profile/car_look_data.h"

namespace CarMaterials {

inline constexpr const char* kMetallicKeyword = "PAINT_METALLIC";
inline constexpr const char* kMattedKeyword = "PAINT_MATTED";
inline constexpr const char* kChromeKeyword = "PAINT_CHROME";

/// The shader of a material type ("Car/Body", "Car/Glass" ...).
std::string ShaderName(DataModel::MaterialType type);

/// Colour `index` of the record: its own colour, else that paint id's row of `Paints`, else
/// white (a missing row is logged with `owner`, the car the record belongs to).
engine::Color PaintColor(const DataModel::MaterialData& data, std::size_t index, const std::string& owner);

/// A material of the type; without a record it is white and of the default finish.
std::shared_ptr<engine::Material> Create(DataModel::MaterialType type, const DataModel::MaterialData* data,
                                         const std::string& owner);
/// Re-applies the record's colours: colour 0 to "_Color", 1 to "_SecondColor", and the first
/// paint row's specular colour to "_SpecColor".
void ApplyColor(engine::Material& material, const DataModel::MaterialData& data, const std::string& owner);
/// The body's finish: matted for `Matted`, chrome for `Chrome`, metallic for any other value.
void ApplyBodyPaintType(engine::Material& material, DataModel::PaintType type);
/// Decor is matted exactly when `Matted`, and otherwise plain.
void ApplyDecorPaintType(engine::Material& material, DataModel::PaintType type);

}  // namespace CarMaterials
