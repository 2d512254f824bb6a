/** @file car_visual_mode.h How a car is drawn: normally or as one of the ghost looks. */
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class CarVisualMode { DEFAULT = 0, WHITE_GHOST = 1, COLORED_GHOST = 2, INVISIBLE_GHOTS = 3 };

/// The names as saved race records spell them ("INVISIBLE_GHOTS" included).
inline constexpr std::array<std::pair<CarVisualMode, std::string_view>, 4> kCarVisualModeNames{{
    {CarVisualMode::DEFAULT, "DEFAULT"}, {CarVisualMode::WHITE_GHOST, "WHITE_GHOST"},
    {CarVisualMode::COLORED_GHOST, "COLORED_GHOST"}, {CarVisualMode::INVISIBLE_GHOTS, "INVISIBLE_GHOTS"}}};
