/** @file user_profile_extensions_resources.cpp The change rule of resource amounts and the questions asked of them. */
#include "profile/user_profile_extensions_resources.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "config/configurations.h"
#include "config/configurations_extensions_schedule.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "profile/game_date_time.h"
#include "profile/profile_resources_changed_event.h"
#include "state/global_data.h"

namespace UserProfileExtensions {

namespace {

// Applies gains and removals of resources to the profile and answers what the player holds, can
// afford or waits for. Gains and removals meet in one function that reads the old amount, limits
// the new one, stores it and announces the result; setting an amount skips the sum but announces
// in the same way. The announcement reuses this one event object, created on first use, so its
// contents last only until the next change. Calls on a UserData first fetch its player record and
// do nothing if it is absent.
std::unique_ptr<ProfileResourcesChangedEvent> cachedResChangedEvent;

void Announce(std::string_view resourceId, int previous, int current, std::string_view source,
              std::string_view resourceArg) {
    if (!cachedResChangedEvent) {
        cachedResChangedEvent = std::make_unique<ProfileResourcesChangedEvent>(
            std::string(resourceId), previous, current, std::string(source), std::string(resourceArg));
    } else {
        cachedResChangedEvent->Modify(std::string(resourceId), previous, current, std::string(source),
                                      std::string(resourceArg));
    }
    // The event is refilled even for a change that moved nothing, but not sent: removing 10 from
    // an amount of 0 stays silent.
    if (current != previous) EventManager::DispatchEvent(*cachedResChangedEvent);
}

// Must get the sum before it is narrowed to int: 2147483647 + 5 is held at 2147483647, and 3 - 10
// becomes 0.
int Clamp(std::int64_t amount) { return static_cast<int>(std::clamp<std::int64_t>(amount, 0, kMaxResourceAmount)); }

// The change rule in 64 bits: removing INT_MIN or a large pack cannot wrap round.
void Change(DataModel::ProfileData& profile, std::string_view resourceId, std::int64_t amount, std::string_view source,
            std::string_view resourceArg) {
    // Read before the store below, since this also gives a missing entry its starting amount, on
    // which the change then builds.
    const int previous = profile.GetResource(resourceId);
    // The amount is 64 bits wide, so the sum is too. Even a product of two ints is at most 2^62 in
    // size, which leaves room for the previous amount.
    const int current = Clamp(previous + amount);
    profile.Resources[std::string(resourceId)] = current;
    Announce(resourceId, previous, current, source, resourceArg);
}

// Logs the missing record and returns null, so callers only need to test the pointer.
DataModel::ProfileData* ProfileOf(const UserData& profile) {
    if (!profile.UserProfileData) Console::Error("[UserProfileExtensions] the profile has no player data");
    return profile.UserProfileData.get();
}

// Null both without a loaded configuration and for a resource that has no row. The pointer belongs
// to the configuration.
const ResourceRechargeConfig* RechargeOf(std::string_view resourceId) {
    if (!GlobalData::Configurations) return nullptr;
    for (const auto& r : GlobalData::Configurations->ResourcesRecharge)
        if (r.resource == resourceId) return &r;
    return nullptr;
}

}  // namespace

int GetResource(UserData& profile, std::string_view resourceId) {
    auto* data = ProfileOf(profile);
    return data ? data->GetResource(resourceId) : 0;
}

void AddResource(DataModel::ProfileData& profile, std::string_view resourceId, int amount, std::string_view source,
                 std::string_view resourceArg) {
    Change(profile, resourceId, amount, source, resourceArg);
}

void AddResource(UserData& profile, std::string_view resourceId, int amount, std::string_view source,
                 std::string_view resourceArg) {
    if (auto* data = ProfileOf(profile)) Change(*data, resourceId, amount, source, resourceArg);
}

void AddResource(UserData& profile, const ResourceItem& item, std::string_view source, std::string_view resourceArg) {
    AddResource(profile, item.Id, item.Amount, source, resourceArg);
}

void AddResources(UserData& profile, const std::vector<ResourceItem>& items, std::string_view source,
                  std::string_view resourceArg) {
    // Items are applied one after another, so a repeated id starts from the amount the earlier
    // entry left.
    for (const auto& item : items) AddResource(profile, item, source, resourceArg);
}

void RemoveResource(UserData& profile, std::string_view resourceId, int amount, std::string_view source,
                    std::string_view resourceArg) {
    // Widened before the sign is turned, because the negative of the smallest int does not fit an
    // int. A negative amount turns into a gain: removing -5 adds 5.
    if (auto* data = ProfileOf(profile)) Change(*data, resourceId, -static_cast<std::int64_t>(amount), source, resourceArg);
}

void RemoveResource(UserData& profile, const ResourceItem& item, std::string_view source, std::string_view resourceArg) {
    RemoveResource(profile, item.Id, item.Amount, source, resourceArg);
}

void RemoveResources(UserData& profile, std::string_view source, std::string_view resourceArg,
                     const std::vector<ResourceItem>& items) {
    for (const auto& item : items) RemoveResource(profile, item, source, resourceArg);
}

void RemoveResources(UserData& profile, const std::vector<ResourceItem>& items, std::string_view source,
                     std::string_view resourceArg, int packCount) {
    auto* data = ProfileOf(profile);
    if (!data) return;
    // With 500 held, an item of 300 and 2 packs asks for -600, which leaves 0 rather than failing.
    // Test with IsEnoughResources first when the full price must be paid.
    for (const auto& item : items)
        Change(*data, item.Id, -(static_cast<std::int64_t>(item.Amount) * packCount), source, resourceArg);
}

void SetResource(DataModel::ProfileData& profile, std::string_view resourceId, int amount) {
    const int previous = profile.GetResource(resourceId);
    // Only the lower limit is needed, as an int cannot exceed the maximum.
    const int current = std::max(0, amount);
    profile.Resources[std::string(resourceId)] = current;
    Announce(resourceId, previous, current, "na", "na");
}

bool IsEnoughResources(UserData& profile, const ResourceItem& item, int packCount) {
    // Three packs of 50 need 150, and holding exactly 150 is enough. Nothing is deducted.
    return GetResource(profile, item.Id) >= static_cast<std::int64_t>(packCount) * item.Amount;
}

bool IsEnoughResources(UserData& profile, const std::vector<ResourceItem>& items, int packCount) {
    // Each entry is tested alone against the full amount held; entries with the same id are not
    // added together.
    for (const auto& item : items)
        if (!IsEnoughResources(profile, item, packCount)) return false;
    return true;
}

int GetRechargableResourceMax(const UserData&, std::string_view resourceId) {
    const auto* recharge = RechargeOf(resourceId);
    return recharge ? recharge->maxAmount : 0;
}

std::optional<std::chrono::system_clock::time_point> GetResourceCooldownTimer(
    UserData& profile, std::string_view resourceId, std::chrono::system_clock::time_point nowUtc) {
    const auto* recharge = RechargeOf(resourceId);
    auto* data = ProfileOf(profile);
    if (!recharge || !data) return std::nullopt;
    std::optional<std::chrono::system_clock::time_point> timer;
    // Looked up with find so that asking for the time does not create a timer entry. A timer that
    // is present but unset is passed on as none, just like a missing one.
    if (auto it = data->ResourcesTimers.find(std::string(resourceId));
        it != data->ResourcesTimers.end() && !it->second.IsUnset())
        timer = it->second.ToTimePoint();
    // The offset is stored in ticks and the schedule takes a chrono duration, so it is cut to
    // whole seconds.
    const auto utcOffset = std::chrono::seconds(data->UtcOffset.Ticks / TimeSpan::TicksPerSecond);
    return ConfigurationsExtensions::GetResourceCooldownTimer(*recharge, data->GetResource(resourceId), timer, nowUtc,
                                                              utcOffset);
}

std::optional<std::chrono::system_clock::time_point> GetResourceCooldownTimer(UserData& profile,
                                                                               std::string_view resourceId) {
    return GetResourceCooldownTimer(profile, resourceId, GameDateTime::UtcNow().ToTimePoint());
}

std::shared_ptr<DataModel::CarData> GetActiveCar(const UserData& profile) {
    if (!profile.UserProfileData) return nullptr;
    const auto& active = profile.UserProfileData->ActiveCarModel;
    // The cached car is checked against the active model on each call, so a switch of cars needs
    // no reset here. This function never refreshes the cache; it falls through to the list.
    if (profile.lastActiveCar && profile.lastActiveCar->Model == active) return profile.lastActiveCar;
    for (const auto& car : profile.Cars)
        if (car && car->Model == active) return car;
    return nullptr;
}

}  // namespace UserProfileExtensions
