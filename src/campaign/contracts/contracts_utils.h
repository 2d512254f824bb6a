/** @file contracts_utils.h The earnings of a contract: its loot, the rate of its cars, its end and what it has earned by a moment. */
#pragma once

#include <string>
#include <vector>

#include "core/date_time.h"
#include "profile/resource_item.h"

struct ContractsConfig;
namespace DataModel {
struct ContractData;
struct ProfileData;
}  // namespace DataModel

namespace ContractsUtils {

/// The resource paid and the amount per cog point per hour; an amount of 0, logged, for a text
/// that does not read.
DataModel::Constants::ResourceItem ParseLoot(const ContractsConfig& config);
/// The sum over the cars of their cog (cached, with the clan bonus) times `amount`; a car not
/// owned adds nothing.
int Rate(const std::vector<std::string>& carIds, int amount);
/// `StartedTime` plus the running time.
DateTime End(const DataModel::ContractData& data, const ContractsConfig& config);
/// `sum` plus what `rate` earned from `LastUpdateTime` to `moment`, the fraction dropped; a
/// moment before the last update adds nothing.
int EarningsAt(const DataModel::ContractData& data, int rate, DateTime moment);
/// The running record of the contract, or none.
DataModel::ContractData* FindRunning(DataModel::ProfileData& profile, int contractId);
/// "{hours}:{minutes:02}:{seconds:02}" of the whole seconds left; "0:00:00" once none is.
std::string TimeLeftText(TimeSpan left);

}  // namespace ContractsUtils
