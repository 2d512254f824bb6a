/** @file color_utils.h Colour texts and operations on row-major pixel arrays. */
#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/geometry.h"

namespace Utils::ColorUtils {

using engine::ui::Color;

/// "#" is put in front when missing; a text the engine's HTML parser rejects gives opaque black.
Color HexToColorRGB(std::string_view text);
Color HexToColorRGBA(std::string_view text);

/// The pixel at x + y x width; transparent black for a place outside the array.
Color GetColor(const std::vector<Color>& pixels, int x, int y, int width);
/// A place outside the array is left alone.
void SetColor(std::vector<Color>& pixels, int x, int y, int width, const Color& color);
/// Every base pixel blends towards its composite pixel by the composite's alpha; pixels past the
/// end of either array are left as they are.
void LerpColors(std::vector<Color>& basePixels, const std::vector<Color>& compositePixels, int width, int height);
/// The picture turned a quarter: source (x, y) goes to column y, row width - 1 - x of a picture
/// `height` wide. Empty when the array is smaller than width x height.
std::vector<Color> FlipRight(const std::vector<Color>& pixels, int width, int height);

}  // namespace Utils::ColorUtils
