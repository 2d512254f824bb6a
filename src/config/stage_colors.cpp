/** @file stage_colors.cpp Car stage colours read from the "carStageColor" constant. */
#include "config/stage_colors.h"

#include <optional>
#include <string>
#include <vector>

#include "config/configurations_extensions_constants.h"
#include "core/utils/color_utils.h"

namespace Utils::Colors {

// Cuts the constant into pieces at the commas and converts the piece of the given stage to a
// colour. The constant is fetched and split again on each call.
Color GetStageColor(int stageId) {
    const std::optional<std::string> constant =
        ConfigurationsExtensions::GetConstantConfiguration("carStageColor");
    if (!constant || stageId < 1) return {0, 0, 0, 1};
    std::vector<std::string> parts;
    std::string text = *constant;
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    // Trims only the ends of the whole text; blanks beside inner commas stay in the pieces.
    text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // Empty pieces are kept, so in "a,,b" the colour b still belongs to stage 3.
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // Stage 1 reads index 0. The test for stages below 1 keeps this from wrapping to a huge index.
    const auto index = static_cast<std::size_t>(stageId - 1);
    return index < parts.size() ? ColorUtils::HexToColorRGBA(parts[index]) : Color{0, 0, 0, 1};
}

}  // namespace Utils::Colors
