/** @file style_color_utils.h The styling screens' colour rules: bytes, labels and the hexcone HSV model. */
#pragma once

#include <cstdint>
#include <string>

#include "engine/color32.h"
#include "engine/ui/geometry.h"

namespace StyleColorUtils {

using engine::ui::Color;

/// Clamped to 0..1, times 255, rounded to the nearest whole number, halves to even.
std::uint8_t ToByte(float value);
engine::Color32 ToColor32(const Color& color);
Color ToColor(const engine::Color32& color);
/// A slider value as its label: times 100, rounded, halves to even, with nothing else.
std::string Label(float value);

struct Hsv {
    float h = 0, s = 0, v = 0;
};
/// Hue 0 and 1 are red; alpha is not part of it.
Hsv ToHsv(const Color& color);
Color FromHsv(float h, float s, float v, float alpha = 1);

/// Six upper-case hexadecimal digits RRGGBB, alpha ignored.
std::string ToHexRGB(const engine::Color32& color);

}  // namespace StyleColorUtils
