/** @file color_utility.h The engine's reading of HTML colour texts and byte colours. */
#pragma once

#include <optional>
#include <string_view>

#include "engine/color32.h"
#include "engine/ui/geometry.h"

namespace engine::ui {

/// Channels of 0 to 255 as 0 to 1.
inline Color ToColor(const Color32& c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

/// Channels of 0 to 1 as bytes, rounded and kept within 0 to 255.
inline Color32 ToColor32(const Color& c) {
    auto byte = [](float v) { return static_cast<std::uint8_t>(Clamp01(v) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

/// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" in hexadecimal digits of either case; alpha is
/// opaque when not given. None for any other text.
std::optional<Color> TryParseHtmlString(std::string_view text);

}  // namespace engine::ui
