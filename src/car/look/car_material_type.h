/** @file car_material_type.h The car place's names of a car's materials, and the record's type of each. */
#pragma once

#include <optional>
#include <string_view>

#include "profile/car_look_data.h"

enum class CarMaterialType { body = 0, brakes = 1, glass = 2, decor = 3, exhaust = 4, interior = 5, lights = 6, rim = 7 };

/// The record's material type of the same name; none for a value without one.
std::optional<DataModel::MaterialType> ToMaterialType(CarMaterialType type);
std::string_view ToString(CarMaterialType type);
