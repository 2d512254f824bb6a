/** @file color_utils.cpp Colour texts and pixel operations. */
#include "core/utils/color_utils.h"

#include <string>

#include "engine/ui/color_utility.h"

namespace Utils::ColorUtils {
namespace {

// Turns a place into an array index, or returns false. There is no height to check y against; the
// array size does that. With width 4, (1, 2) gives index 9, which an array of 9 pixels refuses.
bool Inside(std::size_t size, int x, int y, int width, std::size_t& index) {
    if (x < 0 || y < 0 || width <= 0 || x >= width) return false;
    index = static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    return index < size;
}

}  // namespace

Color HexToColorRGB(std::string_view text) {
    std::string html(text);
    // Both "ff0000" and "#ff0000" reach the parser as "#ff0000"; empty text becomes a lone "#".
    if (html.empty() || html[0] != '#') html.insert(html.begin(), '#');
    return engine::ui::TryParseHtmlString(html).value_or(Color{0, 0, 0, 1});
}

Color HexToColorRGBA(std::string_view text) {
    return HexToColorRGB(text);
}

Color GetColor(const std::vector<Color>& pixels, int x, int y, int width) {
    std::size_t index = 0;
    return Inside(pixels.size(), x, y, width, index) ? pixels[index] : Color{0, 0, 0, 0};
}

void SetColor(std::vector<Color>& pixels, int x, int y, int width, const Color& color) {
    std::size_t index = 0;
    if (Inside(pixels.size(), x, y, width, index)) pixels[index] = color;
}

void LerpColors(std::vector<Color>& basePixels, const std::vector<Color>& compositePixels, int width, int height) {
    // A negative size cast to size_t would become huge, so it must leave first.
    if (width <= 0 || height <= 0) return;
    // The smallest of the three counts bounds the loop: a 4 x 4 picture with 10 composite pixels
    // blends 10.
    const std::size_t count = std::min({static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                                        basePixels.size(), compositePixels.size()});
    for (std::size_t i = 0; i < count; ++i)
        basePixels[i] = Color::Lerp(basePixels[i], compositePixels[i], compositePixels[i].a);
}

std::vector<Color> FlipRight(const std::vector<Color>& pixels, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    const auto w = static_cast<std::size_t>(width);
    const auto h = static_cast<std::size_t>(height);
    // Guards the reads below; surplus pixels are ignored.
    if (pixels.size() < w * h) return {};
    // For a 3 x 2 picture, source (0, 0) lands at 0 + 2 x 2 = 4 and (2, 1) at index 1.
    std::vector<Color> turned(w * h);
    for (std::size_t y = 0; y < h; ++y)
        for (std::size_t x = 0; x < w; ++x) turned[y + (w - 1 - x) * h] = pixels[x + y * w];
    return turned;
}

}  // namespace Utils::ColorUtils
