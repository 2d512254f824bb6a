/** @file rarity_utils.cpp Rarity names, their sorting numbers and their colours. */
#include "config/rarity_utils.h"

namespace RarityUtils {

// Maps rarity names to sorting numbers and colours by exact, case-sensitive comparison, and
// numbers back to names. The two number functions undo each other only for 1 to 4: an unknown name
// gives 0, and 0 comes back as common.
int GetRaritySortingIndex(std::string_view rarity) {
    if (rarity == COMMON) return 1;
    if (rarity == RARE) return 2;
    if (rarity == EPIC) return 3;
    if (rarity == LEGEND) return 4;
    return 0;
}

std::string GetRarityBySortingIndex(int index) {
    switch (index) {
        case 2: return std::string(RARE);
        case 3: return std::string(EPIC);
        case 4: return std::string(LEGEND);
        default: return std::string(COMMON);
    }
}

engine::Color32 GetRarityColor(std::string_view rarity) {
    if (rarity == "money") return {150, 186, 26, 255};
    if (rarity == COMMON) return {161, 176, 200, 255};
    if (rarity == RARE) return {0, 206, 255, 255};
    if (rarity == EPIC) return {191, 158, 228, 255};
    if (rarity == LEGEND) return {236, 184, 0, 255};
    // This name has a colour but no sorting number: GetRaritySortingIndex gives 0 for it.
    if (rarity == LEGEND_EXTRA) return {236, 234, 0, 255};
    return {255, 255, 255, 255};
}

engine::Color32 GetBlueprintRarityColor(std::string_view rarity) { return GetRarityColor(rarity); }

}  // namespace RarityUtils
