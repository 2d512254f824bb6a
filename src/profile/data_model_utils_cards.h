/** @file data_model_utils_cards.h Upgrade card levels and readiness, car parameter fields, leader-board ids, the lucky-chips event, special offers, prize merging and time task records. */
#pragma once

#include <string>
#include <vector>

#include "config/configurations.h"
#include "core/date_time.h"
#include "profile/car_card_data.h"
#include "profile/car_parameter_type.h"
#include "profile/economy_data.h"
#include "profile/resource_item.h"

namespace DataModelUtils {

/// The display level a card of the record starts at: 10 minus its number of steps.
int GetLevel(const CarUpgradeCardsConfig& record);
/// The owned card's display level: `Level` minus the record's steps plus 9. A card without a
/// record shows its `Level`.
int GetLevel(const DataModel::CarCardDataBase& card);

/// Whether the loaded profile can upgrade the card now: enough cards for the next step, enough
/// money for it, and no level lock. A card without a record is not ready and needs cards and money.
bool IsReadyToUpgrade(const DataModel::CarCardDataBase& card, bool& isNeedMoney, bool& isNeedLvl, bool& isNeedCards);
bool IsReadyToUpgrade(const DataModel::CarCardDataBase& card);

/// The car record field of a parameter; "-" for a parameter without one.
std::string ToConfigId(CarParameterType type);

/// "ch_daily_{id}_{day}_{month}_{year}" of the date (logged).
std::string GetChampionshipDailyTopId(const std::string& championshipId, DateTime date);
/// The season boards take "currentSeasonNumber"; the number passed in does not enter the id.
std::string GetChampionshipPointsAccTopId(int season);
std::string GetExperienceTopId(int season);
std::string GetGarageCogTopId(int season);
std::string GetPvpTopId(int season);
std::string GetCarCogTopId(int season);
std::string GetLeaguePointsTopId(int season);

/// The `LuckyCars` record of today: one record a day in table order, the first on the day the
/// profile was created. Null, with an error entry, for an empty table or no profile.
const LuckyCarsConfig* GetCurrentLuckyChipsEventIndex();

/// A new bank offer of the record; an expirable one runs `timeLimit` seconds from now.
DataModel::BankSpecialOfferData CreateSpecialOfferData(const OfferConfig& offer);

/// Adds the amount to the list's entry of the same id, or appends the item.
void AddOrUpdate(std::vector<DataModel::Constants::ResourceItem>& list, const DataModel::Constants::ResourceItem& item);

const TimeTasksConfig* GetConfig(const DataModel::TimeTasksData& task);
const TimeSlotsTasksConfig* GetConfig(const DataModel::TimeSlotsTasksData& task);

/// The card record of an id; null when the configuration has none.
const CarUpgradeCardsConfig* GetCardConfig(const std::string& id);

}  // namespace DataModelUtils
