/** @file season_complete_dialog_data.h A finished top's result and prizes, as the reward dialog shows and grants them. */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "profile/resource_item.h"

struct SeasonCompleteDialogData {
    /// Empty: the dialog shows the localised "championship_result".
    std::string title;
    std::string subTitle;
    /// The category word (analytics "Category").
    std::string type;
    int seasonId = 0;
    std::int64_t place = 0;
    /// Loaded as "Sprites/{0}".
    std::string resultIcon;
    std::string resultValue;
    std::vector<DataModel::Constants::ResourceItem> prizes;
};
