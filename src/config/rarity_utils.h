/** @file rarity_utils.h Rarity names and their sorting numbers. */
#pragma once

#include <string>
#include <string_view>

namespace RarityUtils {

inline constexpr std::string_view COMMON = "common";
inline constexpr std::string_view RARE = "rare";
inline constexpr std::string_view EPIC = "epic";
inline constexpr std::string_view LEGEND = "legend";
inline constexpr std::string_view LEGEND_EXTRA = "legend_extra";

/// common 1, rare 2, epic 3, legend 4, anything else 0.
int GetRaritySortingIndex(std::string_view rarity);
/// 2 rare, 3 epic, 4 legend, anything else common.
std::string GetRarityBySortingIndex(int index);

}  // namespace RarityUtils
