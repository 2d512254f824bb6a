/** @file user_profile_extensions_resources.h The player's resource amounts: reads, gains, removals, sufficiency and recharge limits. */
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "profile/car_data.h"
#include "profile/profile_data.h"
#include "profile/resource_item.h"
#include "profile/user_data.h"

/// Amounts change only here. Every amount stays within 0..kMaxResourceAmount, a missing entry is
/// created with its starting amount on first touch, and each change that moves an amount is
/// announced as "ProfileResourcesChanged". `source` names where a change comes from and
/// `resourceArg` says more ("na" when there is nothing to say); the listeners use them. One event
/// object is refilled for every change, so listeners copy what they keep. The `UserData` forms
/// act on its `UserProfileData`; a profile without one changes nothing and reads 0.
namespace UserProfileExtensions {

using DataModel::Constants::ResourceItem;

inline constexpr int kMaxResourceAmount = 2147483647;

int GetResource(UserData& profile, std::string_view resourceId);

/// A gain (amount above 0) fills at most to the maximum; anything else removes, down to 0.
void AddResource(DataModel::ProfileData& profile, std::string_view resourceId, int amount, std::string_view source,
                 std::string_view resourceArg);
void AddResource(UserData& profile, std::string_view resourceId, int amount, std::string_view source,
                 std::string_view resourceArg);
void AddResource(UserData& profile, const ResourceItem& item, std::string_view source, std::string_view resourceArg);
/// In list order, one announcement per item.
void AddResources(UserData& profile, const std::vector<ResourceItem>& items, std::string_view source,
                  std::string_view resourceArg);

void RemoveResource(UserData& profile, std::string_view resourceId, int amount, std::string_view source,
                    std::string_view resourceArg);
void RemoveResource(UserData& profile, const ResourceItem& item, std::string_view source, std::string_view resourceArg);
void RemoveResources(UserData& profile, std::string_view source, std::string_view resourceArg,
                     const std::vector<ResourceItem>& items);
/// Removes amount x pack count of each item; the product is taken in 64 bits, so a large pack
/// empties the amount instead of wrapping round into a gain.
void RemoveResources(UserData& profile, const std::vector<ResourceItem>& items, std::string_view source,
                     std::string_view resourceArg, int packCount);

/// Sets the amount (below 0 taken as 0), announced with source and argument "na".
void SetResource(DataModel::ProfileData& profile, std::string_view resourceId, int amount);

/// Whether the amount held reaches pack count x the item's amount (the product in 64 bits).
/// Reading creates a missing entry with its starting amount.
bool IsEnoughResources(UserData& profile, const ResourceItem& item, int packCount = 1);
/// Every item passes; true for no items.
bool IsEnoughResources(UserData& profile, const std::vector<ResourceItem>& items, int packCount = 1);

/// `maxAmount` of the first recharge row of the resource; 0 when it has none.
int GetRechargableResourceMax(const UserData& profile, std::string_view resourceId);
/// When the resource is next due, from the first recharge row of the resource, the amount held,
/// the profile's timer of it and the player's zone; none when the resource does not recharge.
std::optional<std::chrono::system_clock::time_point> GetResourceCooldownTimer(
    UserData& profile, std::string_view resourceId, std::chrono::system_clock::time_point nowUtc);
/// The same at the game clock's now.
std::optional<std::chrono::system_clock::time_point> GetResourceCooldownTimer(UserData& profile,
                                                                               std::string_view resourceId);

/// The owned car whose model is the active one: the cached car when it still matches, else the
/// first such car of the list; null when there is none.
std::shared_ptr<DataModel::CarData> GetActiveCar(const UserData& profile);

}  // namespace UserProfileExtensions
