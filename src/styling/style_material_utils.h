/** @file style_material_utils.h What the styling screens find in a car record, and the repair of records that lack it. */
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "config/styling_records.h"
#include "engine/color32.h"
#include "profile/car_data.h"

namespace StyleMaterialUtils {

/// The first material of the type, or none.
DataModel::MaterialData* Find(DataModel::CarData& car, DataModel::MaterialType type);
/// The first material of the type; a record without one gets the model's default (logged), or
/// none when the model has no default either.
DataModel::MaterialData* Ensure(DataModel::CarData& car, DataModel::MaterialType type);
/// At least `count` colours: a new entry copies entry 0, or is opaque black when there is none.
void GrowColors(DataModel::MaterialData& material, std::size_t count);
/// At least `count` paint ids: a new one takes the model's default id of that place.
void GrowPaints(const DataModel::CarData& car, DataModel::MaterialData& material, std::size_t count);
/// The first part of the type; a record without one gets an empty one (logged).
DataModel::ExternalPartData* EnsurePart(DataModel::CarData& car, DataModel::ExternalPartType type);
DataModel::ExternalPartData* FindPart(DataModel::CarData& car, DataModel::ExternalPartType type);

/// The configured preset of the id, or none.
const PaintConfig* FindPaint(std::string_view id);
/// Presets whose flag of the paint type is set, in table order (none for `Undefined`).
std::vector<PaintConfig> BodyPresets(DataModel::PaintType type);
/// A preset text read as an HTML colour, "#" put in front; opaque black when it does not read.
engine::Color32 PresetColor(std::string_view text);
/// The same, with all four components 0 when it does not read.
engine::Color32 PresetColorOrClear(std::string_view text);

/// A material named by its car and type, found anew on every use: a car's material list may
/// change while a screen holds it.
struct MaterialRef {
    std::weak_ptr<DataModel::CarData> car;
    DataModel::MaterialType type = DataModel::MaterialType::body;
    DataModel::MaterialData* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
};

}  // namespace StyleMaterialUtils
