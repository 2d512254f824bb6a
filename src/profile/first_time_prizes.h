/** @file first_time_prizes.h A won tour mission's one-time prizes, kept in the profile from the win until they are paid. */
#pragma once

#include <vector>

#include "profile/profile_data.h"
#include "profile/resource_item.h"
#include "profile/user_data.h"

namespace FirstTimePrizes {

using DataModel::Constants::ResourceItem;

/// Adds the prizes to the profile's `ReservedFirstTimePrizes`; the caller's save holds them.
void Reserve(DataModel::ProfileData& profile, const std::vector<ResourceItem>& prizes);
/// Takes one entry equal to the prize out of the record; false when the record holds none, so it
/// has been paid already.
bool Take(DataModel::ProfileData& profile, const ResourceItem& prize);
/// Pays every entry left in the record (source "race", detail "na"; a crate is held, to be opened
/// from the hub) and clears it, logged; the paid entries, none when nothing was left.
std::vector<ResourceItem> PayPending(UserData& user);

}  // namespace FirstTimePrizes
