/** @file car_parameter_type.h The parameters of a car's performance. */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "core/convert_utils.h"

/* Numbers the performance parameters and pairs each with its text name. The `EnumNames`
   specialisation exposes that table under the enum's type, so generic code can find the names from
   the type alone. */
enum class CarParameterType {
    ENGINE_POWER = 0,
    NITRO_POWER = 1,
    WEIGHT = 2,
    GRIP = 3,
    GEARBOX = 4,
    CONTROL = 5,
    SPEED_MAX = 6,
    NITRO_MAX_TIME = 7,
    NITRO_RESTORE = 8,
    COLLISION = 9,
};

/* The size is written by hand: an eleventh pair does not compile until it is raised, and raising
   it without a pair leaves an extra ENGINE_POWER entry with an empty name. */
inline constexpr std::array<std::pair<CarParameterType, std::string_view>, 10> kCarParameterTypeNames{{
    {CarParameterType::ENGINE_POWER, "ENGINE_POWER"},
    {CarParameterType::NITRO_POWER, "NITRO_POWER"},
    {CarParameterType::WEIGHT, "WEIGHT"},
    {CarParameterType::GRIP, "GRIP"},
    {CarParameterType::GEARBOX, "GEARBOX"},
    {CarParameterType::CONTROL, "CONTROL"},
    {CarParameterType::SPEED_MAX, "SPEED_MAX"},
    {CarParameterType::NITRO_MAX_TIME, "NITRO_MAX_TIME"},
    {CarParameterType::NITRO_RESTORE, "NITRO_RESTORE"},
    {CarParameterType::COLLISION, "COLLISION"},
}};

template <>
struct EnumNames<CarParameterType> {
    static constexpr const auto& names = kCarParameterTypeNames;
};
