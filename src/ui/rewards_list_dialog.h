/** @file rewards_list_dialog.h What the shell asks of the "Rewards" dialog built above it. */
#pragma once

#include <vector>

#include "profile/resource_item.h"

/// A dialog that lists the items just granted; granting is the opener's business.
class IRewardsListDialog {
public:
    virtual ~IRewardsListDialog() = default;
    virtual void ShowRewards(const std::vector<DataModel::Constants::ResourceItem>& items) = 0;
};
