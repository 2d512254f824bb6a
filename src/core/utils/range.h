/** @file range.h A float interval with random picks and a half-open test. */
#pragma once

#include <cmath>

#include "engine/random.h"

struct Range {
    float min = 0;
    float max = 0;

    float Random() const { return engine::Random::Range(min, max); }
    /// A random number with the given count of decimal digits, both ends included.
    float Random(int digits) const {
        const double scale = std::pow(10.0, digits);
        const int low = static_cast<int>(std::trunc(scale * min));
        const int high = static_cast<int>(std::trunc(scale * max));
        return static_cast<float>(engine::Random::Range(low, high + 1) / scale);
    }
    bool Contains(float value) const { return min <= value && value < max; }
};
