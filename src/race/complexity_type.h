/** @file complexity_type.h The difficulty a race is generated for. */
#pragma once

#include <array>
#include <string_view>
#include <utility>

/// The values are saved and compared by number, so 2 stays unused.
enum class ComplexityType { AUTO = 0, VERY_EASY = 1, NORMAL = 3, HARD = 4 };

inline constexpr std::array<std::pair<ComplexityType, std::string_view>, 4> kComplexityTypeNames{{
    {ComplexityType::AUTO, "AUTO"}, {ComplexityType::VERY_EASY, "VERY_EASY"},
    {ComplexityType::NORMAL, "NORMAL"}, {ComplexityType::HARD, "HARD"}}};
