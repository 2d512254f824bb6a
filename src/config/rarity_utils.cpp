/** @file rarity_utils.cpp Rarity names and their sorting numbers. */
#include "config/rarity_utils.h"

namespace RarityUtils {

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

}  // namespace RarityUtils
