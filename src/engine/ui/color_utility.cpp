/** @file color_utility.cpp Hexadecimal colour texts. */
#include "engine/ui/color_utility.h"

#include <array>

namespace engine::ui {
namespace {

// Reads a hash sign and hexadecimal digits into four byte channels, then converts them to a float
// colour; one bad digit rejects the whole text.
int Digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> TryParseHtmlString(std::string_view text) {
    if (text.size() < 2 || text[0] != '#') return std::nullopt;
    const std::string_view digits = text.substr(1);
    const std::size_t n = digits.size();
    // Refusing other lengths here keeps the index 2 * i + 1 below within the digits.
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    const bool shortForm = n <= 4;
    // Alpha starts at 255 because the forms of 3 and 6 digits never write the fourth channel.
    std::array<int, 4> channels{0, 0, 0, 255};
    const std::size_t count = shortForm ? n : n / 2;
    for (std::size_t i = 0; i < count; ++i) {
        if (shortForm) {
            const int d = Digit(digits[i]);
            if (d < 0) return std::nullopt;
            // Doubles the digit, as d * 16 + d is d * 17: "8" gives 136, the same as "88".
            channels[i] = d * 17;
        } else {
            const int high = Digit(digits[2 * i]);
            const int low = Digit(digits[2 * i + 1]);
            if (high < 0 || low < 0) return std::nullopt;
            channels[i] = high * 16 + low;
        }
    }
    return ToColor(Color32{static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
                           static_cast<std::uint8_t>(channels[2]), static_cast<std::uint8_t>(channels[3])});
}

}  // namespace engine::ui
