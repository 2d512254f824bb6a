/** @file configurations_extensions_paints.cpp Hexadecimal paint colours and the finishes a paint offers. */
#include "config/configurations_extensions_paints.h"

#include <string>

#include "config/configuration_errors.h"
#include "config/configurations.h"
#include "core/console.h"
#include "state/global_data.h"

namespace {

// Turns the hexadecimal text of paint rows into 8-bit channel colours and lists the finishes a
// paint allows. One parser serves two policies: ToColor accepts six digits only and falls back to
// a logged placeholder colour, while GetColor and GetSpecColor also take short and alpha forms and
// give none on failure. The parser expects bare digits, so a leading "#" makes the text fail.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Digits of 1 (doubled, as in "#F80") or 2 per channel; 3 or 4 channels.
std::optional<engine::Color32> ParseHex(std::string_view digits, bool allowShortAndAlpha) {
    const std::size_t n = digits.size();
    const bool ok = n == 6 || (allowShortAndAlpha && (n == 3 || n == 4 || n == 8));
    if (!ok) return std::nullopt;
    const std::size_t width = n <= 4 ? 1 : 2;
    // Alpha starts at 255, so texts of three or six digits come out opaque.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * width < n; ++i) {
        int value = 0;
        for (std::size_t k = 0; k < width; ++k) {
            const int d = HexDigit(digits[i * width + k]);
            if (d < 0) return std::nullopt;
            value = value * 16 + d;
        }
        // Multiplying by 17 doubles the digit: "F80" gives 255, 136 and 0, the same as "FF8800".
        channels[i] = static_cast<std::uint8_t>(width == 1 ? value * 17 : value);
    }
    return engine::Color32{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

namespace ConfigurationsExtensions {

engine::Color32 ToColor(const PaintConfig& paint) {
    if (auto color = ParseHex(paint.color, false)) return *color;
    Console::Error("[ConfigurationsExtensions] paint \"" + paint.id + "\" has no RGB colour: \"" + paint.color + "\"");
    return ConfigurationsUtils::kMissingPaintColor;
}

std::optional<engine::Color32> GetColor(const PaintConfig& paint) { return ParseHex(paint.color, true); }

std::optional<engine::Color32> GetSpecColor(const PaintConfig& paint) { return ParseHex(paint.specColor, true); }

// The order is fixed as metallic, matted, chrome; a paint with no flag set gives an empty list.
std::vector<DataModel::PaintType> GetAllBodyPaintTypes(const PaintConfig& paint) {
    std::vector<DataModel::PaintType> types;
    if (paint.type_metall) types.push_back(DataModel::PaintType::Metallic);
    if (paint.type_mat) types.push_back(DataModel::PaintType::Matted);
    if (paint.type_chrome) types.push_back(DataModel::PaintType::Chrome);
    return types;
}

}  // namespace ConfigurationsExtensions

namespace ConfigurationsUtils {

// The placeholder colour has two causes: an unknown id or no configuration is reported here, while
// a known paint with a malformed colour is logged by ToColor.
engine::Color32 GetColorByPaintId(std::string_view paintId) {
    if (GlobalData::Configurations)
        for (const auto& p : GlobalData::Configurations->Paints)
            if (p.id == paintId) return ConfigurationsExtensions::ToColor(p);
    ConfigurationErrors::ReportNotFound("color " + std::string(paintId));
    return kMissingPaintColor;
}

}  // namespace ConfigurationsUtils
