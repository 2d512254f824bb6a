/** @file car_material_type.cpp Name mapping of car material types. */
#include "car/look/car_material_type.h"

#include <utility>

namespace {

using DataModel::MaterialType;

// Links the two material enums through their names: ToString finds a value's name here, and
// ToMaterialType looks that name up in the record's table. The enums' numbers may therefore
// differ, but a name must be spelled alike in both tables.
constexpr std::pair<CarMaterialType, std::string_view> kNames[] = {
    {CarMaterialType::body, "body"},         {CarMaterialType::brakes, "brakes"}, {CarMaterialType::glass, "glass"},
    {CarMaterialType::decor, "decor"},       {CarMaterialType::exhaust, "exhaust"},
    {CarMaterialType::interior, "interior"}, {CarMaterialType::lights, "lights"}, {CarMaterialType::rim, "rim"},
};

// "lights_glass" and "number" have no row in kNames, so ToMaterialType never returns them.
constexpr std::pair<MaterialType, std::string_view> kRecordNames[] = {
    {MaterialType::body, "body"},         {MaterialType::brakes, "brakes"},   {MaterialType::decor, "decor"},
    {MaterialType::exhaust, "exhaust"},   {MaterialType::glass, "glass"},     {MaterialType::interior, "interior"},
    {MaterialType::lights, "lights"},     {MaterialType::lights_glass, "lights_glass"},
    {MaterialType::number, "number"},     {MaterialType::rim, "rim"},
};

}  // namespace

std::string_view ToString(CarMaterialType type) {
    for (const auto& [t, name] : kNames)
        if (t == type) return name;
    // A value without a row gives an empty name, which matches no record name and so makes
    // ToMaterialType return none.
    return {};
}

std::optional<MaterialType> ToMaterialType(CarMaterialType type) {
    const std::string_view name = ToString(type);
    for (const auto& [t, recordName] : kRecordNames)
        if (recordName == name) return t;
    return std::nullopt;
}
