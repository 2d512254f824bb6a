/** @file donuts_type.h The two kinds of donuts game. */
#pragma once

/// Circles round one point, counted by the car's turn; or figures round two points, counted
/// by the figure's curves.
enum class DonutsType {
    OnePoint = 0,
    TwoPoints = 1,
};
