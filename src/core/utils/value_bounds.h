/** @file value_bounds.h A range of one type with a default: per-gear needle and sector angles. */
#pragma once

template <typename T>
struct ValueBounds {
    T min{};
    T max{};
    T default_v{};
};
