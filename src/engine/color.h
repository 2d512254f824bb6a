/** @file color.h A colour of four floats, as materials and lights take them. */
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/color32.h"

namespace engine {

struct Color {
    float r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Color&, const Color&) = default;

    static Color FromColor32(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }
    /// Each channel clamped to [0, 1] and rounded to a byte.
    Color32 ToColor32() const {
        auto byte = [](float v) {
            if (!std::isfinite(v)) v = 0;
            return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
        };
        return {byte(r), byte(g), byte(b), byte(a)};
    }
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
};

}  // namespace engine
