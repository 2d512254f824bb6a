/** @file style_color_utils.cpp Rounding halves to even, and hue, saturation and value. */
#include "styling/style_color_utils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace StyleColorUtils {
namespace {

// Converts colours between floats, bytes, labels, hexadecimal text and HSV for the styling
// screens. Bytes and slider labels share one rounding rule, in which an exact half goes to the
// even neighbour: 126.5 gives 126 and 127.5 gives 128. The functions keep no state, so they may be
// called in any order. Input is clamped on the way to bytes and from HSV, but not on the way to
// HSV.
double RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double rest = value - floor;
    if (rest > 0.5) return floor + 1;
    if (rest < 0.5) return floor;
    return std::fmod(floor, 2) == 0 ? floor : floor + 1;
}

}  // namespace

std::uint8_t ToByte(float value) {
    // NaN would pass through the clamp unchanged, and converting it to an integer is undefined, so
    // it becomes 0 first.
    if (std::isnan(value)) return 0;
    const double clamped = std::clamp(static_cast<double>(value), 0.0, 1.0);
    return static_cast<std::uint8_t>(RoundHalfEven(clamped * 255));
}

engine::Color32 ToColor32(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color ToColor(const engine::Color32& color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

std::string Label(float value) {
    // 0.125 gives 12.5 and so "12", while 0.375 gives 37.5 and so "38". Infinity and NaN show as
    // "0".
    const double rounded = std::isfinite(value) ? RoundHalfEven(static_cast<double>(value) * 100) : 0;
    return std::to_string(static_cast<long long>(rounded));
}

Hsv ToHsv(const Color& color) {
    const float high = std::max({color.r, color.g, color.b});
    const float low = std::min({color.r, color.g, color.b});
    const float range = high - low;
    Hsv hsv;
    hsv.v = high;
    // Black has no brightest channel to divide by, so its saturation is 0.
    hsv.s = high > 0 ? range / high : 0;
    // Greys leave here with hue 0, which also keeps the divisions by `range` below from dividing
    // by zero.
    if (range <= 0) return hsv;
    float h = 0;
    if (high == color.r) h = (color.g - color.b) / range;
    else if (high == color.g) h = 2 + (color.b - color.r) / range;
    else h = 4 + (color.r - color.g) / range;
    h /= 6;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5 / 6, about -0.083, which
    // wraps to 0.917.
    if (h < 0) h += 1;
    hsv.h = h;
    return hsv;
}

Color FromHsv(float h, float s, float v, float alpha) {
    h = std::clamp(h, 0.0f, 1.0f);
    s = std::clamp(s, 0.0f, 1.0f);
    v = std::clamp(v, 0.0f, 1.0f);
    const float scaled = h * 6;
    // Hue 1 scales to 6, and the modulo brings it back to sector 0, the same red as hue 0. Hue 0.5
    // gives sector 3 with `f` 0, which at full saturation and value is (0, 1, 1).
    const int sector = static_cast<int>(std::floor(scaled)) % 6;
    const float f = scaled - std::floor(scaled);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0: return {v, t, p, alpha};
        case 1: return {q, v, p, alpha};
        case 2: return {p, v, t, alpha};
        case 3: return {p, q, v, alpha};
        case 4: return {t, p, v, alpha};
        default: return {v, p, q, alpha};
    }
}

std::string ToHexRGB(const engine::Color32& color) {
    // Six digits and the terminating zero need seven characters.
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", color.r, color.g, color.b);
    return text;
}

}  // namespace StyleColorUtils
