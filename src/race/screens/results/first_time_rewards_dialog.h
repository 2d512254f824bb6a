/** @file first_time_rewards_dialog.h What the post-race sequence asks of the one-time prize dialog. */
#pragma once

#include <vector>

#include "profile/resource_item.h"

/// The dialog "RaceFirstTimeRewards", opened by name after a won race whose one-time prize is due:
/// the race hands it the prizes before waiting for it to close.
class IFirstTimeRewardsDialog {
public:
    virtual ~IFirstTimeRewardsDialog() = default;
    virtual void Initialize(const std::vector<DataModel::Constants::ResourceItem>& prizes) = 0;
};
