/** @file contracts_utils.cpp Contract earnings from the loot, the cars' cog and the clock. */
#include "campaign/contracts/contracts_utils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "campaign/tasks/time_tasks_rules.h"
#include "config/configurations_utils.h"
#include "config/task_records.h"
#include "profile/car_data_extensions.h"
#include "profile/economy_data.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "state/global_data.h"

namespace ContractsUtils {

// Works out what a contract pays. ParseLoot gives the amount per cog point, Rate turns it into an
// hourly rate for the chosen cars, and EarningsAt applies that rate to the time since the last
// update, usually up to End. Nothing here changes the profile.
DataModel::Constants::ResourceItem ParseLoot(const ContractsConfig& config) {
    return ConfigurationsUtils::ParseResource(config.lootPerHour);
}

int Rate(const std::vector<std::string>& carIds, int amount) {
    const auto& user = GlobalData::UserProfile;
    if (!user) return 0;
    std::int64_t rate = 0;
    // An id listed twice counts twice. With an amount of 3, cogs of 120 and 80 give 360 + 240 =
    // 600 per hour.
    for (const auto& id : carIds) {
        auto it = std::find_if(user->Cars.begin(), user->Cars.end(), [&](const auto& car) { return car && car->Id == id; });
        if (it != user->Cars.end()) rate += std::int64_t{CarDataExtensions::GetCog(it->get(), false, true)} * amount;
    }
    return static_cast<int>(std::clamp<std::int64_t>(rate, 0, std::numeric_limits<int>::max()));
}

// Depends on the start alone, so moving LastUpdateTime does not shift the end.
DateTime End(const DataModel::ContractData& data, const ContractsConfig& config) {
    return data.StartedTime + TimeSpan::FromSeconds(config.durationTime);
}

int EarningsAt(const DataModel::ContractData& data, int rate, DateTime moment) {
    const double seconds = TimeTasksRules::ElapsedSeconds(data.LastUpdateTime, moment);
    // At 600 per hour, 100 seconds earn 16.67, cut to 16; a sum of 10 makes it 26.
    const double earned = std::trunc(seconds * rate / 3600.0) + data.sum;
    return static_cast<int>(std::clamp<double>(earned, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The pointer leads into the vector and is void once records are added or erased.
DataModel::ContractData* FindRunning(DataModel::ProfileData& profile, int contractId) {
    auto it = std::find_if(profile.Contracts.begin(), profile.Contracts.end(),
                           [&](const DataModel::ContractData& c) { return c.contractId == contractId; });
    return it != profile.Contracts.end() ? &*it : nullptr;
}

std::string TimeLeftText(TimeSpan left) {
    // Hours do not wrap into days: 3725 seconds read "1:02:05", 90000 read "25:00:00".
    const std::int64_t seconds = std::max<std::int64_t>(0, left.Ticks / TimeSpan::TicksPerSecond);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return buffer;
}

}  // namespace ContractsUtils
