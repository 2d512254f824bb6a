/** @file rarity_utils.h Rarity names, their sorting numbers and their colours. */
#pragma once

#include <string>
#include <string_view>

#include "engine/color32.h"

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

/// The frame colour of a rarity ("money" included); white for any other name.
engine::Color32 GetRarityColor(std::string_view rarity);
engine::Color32 GetBlueprintRarityColor(std::string_view rarity);

}  // namespace RarityUtils
