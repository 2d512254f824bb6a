/** @file data_model_utils_cards.cpp Card, board, event and record rules shared by several features. */
#include "profile/data_model_utils_cards.h"

#include <algorithm>
#include <cmath>

#include "config/configurations_extensions_cars.h"
#include "config/configurations_extensions_constants.h"
#include "config/configurations_utils.h"
#include "core/console.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"

namespace DataModelUtils {

// Works out card levels and upgrade readiness, board ids, the lucky-chips record, new offers,
// merged prizes and task records from the loaded configuration and profile in `GlobalData`.
// Lookups scan a table in order and return the first match, or null when nothing is loaded or
// found. The returned pointers refer to the configuration's own elements: the caller does not own
// them and must not keep them after the configuration is replaced.
const CarUpgradeCardsConfig* GetCardConfig(const std::string& id) {
    const auto& config = GlobalData::Configurations;
    if (!config) return nullptr;
    for (const auto& r : config->CarUpgradeCards)
        if (r.id == id) return &r;
    return nullptr;
}

// A record with 6 steps starts at 10 - 6 = 4. Fewer steps mean a higher start, so records of
// different length share one scale.
int GetLevel(const CarUpgradeCardsConfig& record) { return 10 - static_cast<int>(record.cardsPerLevel.size()); }

int GetLevel(const DataModel::CarCardDataBase& card) {
    const auto* record = GetCardConfig(card.Id.value_or(""));
    if (!record) return card.Level;
    // Agrees with the record overload for a new card: with 6 steps, `Level` 1 gives 1 - 6 + 9 = 4.
    // After all 6 steps `Level` is 7 and gives 10, the top for a record of any length.
    return card.Level - static_cast<int>(record->cardsPerLevel.size()) + 9;
}

bool IsReadyToUpgrade(const DataModel::CarCardDataBase& card, bool& isNeedMoney, bool& isNeedLvl, bool& isNeedCards) {
    // The flags are set before the first return, so the caller gets defined values even when the
    // record or the profile is absent.
    isNeedMoney = true;
    isNeedLvl = false;
    isNeedCards = true;
    const auto* record = GetCardConfig(card.Id.value_or(""));
    const auto& user = GlobalData::UserProfile;
    if (!record || !user || !user->UserProfileData) return false;

    const int n = static_cast<int>(record->cardsPerLevel.size());
    // `Level` counts from 1 and the table from 0, so level 1 reads element 0. A level outside the
    // table gives 0, which the next line treats as not enough: a card past its last step is never
    // ready, however many cards are owned.
    const int needed = card.Level >= 1 && card.Level <= n ? record->cardsPerLevel[card.Level - 1] : 0;
    // The owned copies are counted as a profile resource under the card's own id.
    const bool enoughCards = needed > 0 && UserProfileExtensions::GetResource(*user, record->id) >= needed;

    bool enoughMoney = false;
    // The price table is checked against its own length, as it may be shorter than the card table;
    // a level without a price, or a price that does not parse, counts as not enough money.
    if (card.Level >= 1 && card.Level <= static_cast<int>(record->pricePerLevel.size())) {
        const auto price = ConfigurationsUtils::ParseSalePrice(record->pricePerLevel[card.Level - 1],
                                                               "the next level of the card \"" + record->id + "\"");
        enoughMoney = price && UserProfileExtensions::IsEnoughResources(*user, *price, 1);
    }

    const auto* level = ConfigurationsExtensions::GetLevelCurrent(*user);
    const int display = GetLevel(card);
    // Both limits must be reached to lock. With a constant of 5 and a player level index of 6, a
    // card at display level 5 is free and one at 6 is locked. Without a level record the index
    // counts as 0, which leaves the decision to the constant for display levels from 0 up.
    const bool locked = display >= (level ? level->index : 0) &&
                        display >= ConfigurationsExtensions::GetConstantInt("lockCardsUpgradeByUserXPlevel");

    isNeedCards = !enoughCards;
    isNeedMoney = !enoughMoney;
    isNeedLvl = locked;
    return enoughCards && enoughMoney && !locked;
}

bool IsReadyToUpgrade(const DataModel::CarCardDataBase& card) {
    // The flags are required by the full check and dropped here.
    bool money = false, level = false, cards = false;
    return IsReadyToUpgrade(card, money, level, cards);
}

// The result is a field name, not the enumerator's name: GRIP, for instance, reads "traction".
// WEIGHT and CONTROL are among those that fall to "-".
std::string ToConfigId(CarParameterType type) {
    switch (type) {
        case CarParameterType::ENGINE_POWER: return "enginePower";
        case CarParameterType::NITRO_POWER: return "nitroPower";
        case CarParameterType::GRIP: return "traction";
        case CarParameterType::GEARBOX: return "gearbox";
        case CarParameterType::SPEED_MAX: return "maxSpeed";
        default: return "-";
    }
}

std::string GetChampionshipDailyTopId(const std::string& championshipId, DateTime date) {
    // The parts are taken from the date as passed, with no conversion to UTC, and carry no leading
    // zeros: day 5 of month 3 gives "_5_3_".
    const auto p = date.ToParts();
    const std::string id = "ch_daily_" + championshipId + "_" + std::to_string(p.day) + "_" + std::to_string(p.month) +
                           "_" + std::to_string(p.year);
    Console::Log("ChampionshipDailyTopId: " + id, ConsoleChannelType::Default);
    return id;
}

namespace {
// The constant is read on each call, so the ids follow a newly loaded configuration.
std::string SeasonBoard(const char* prefix) {
    return prefix + std::to_string(ConfigurationsExtensions::GetConstantInt("currentSeasonNumber"));
}
}  // namespace

std::string GetChampionshipPointsAccTopId(int) { return SeasonBoard("ch_points_season_"); }
std::string GetExperienceTopId(int) { return SeasonBoard("exp_season_"); }
std::string GetGarageCogTopId(int) { return SeasonBoard("garage_cog_season_"); }
std::string GetPvpTopId(int) { return SeasonBoard("pvp_season_"); }
std::string GetCarCogTopId(int) { return SeasonBoard("car_cog_season_"); }
std::string GetLeaguePointsTopId(int) { return SeasonBoard("league_points_season_"); }

const LuckyCarsConfig* GetCurrentLuckyChipsEventIndex() {
    const auto& config = GlobalData::Configurations;
    const auto& user = GlobalData::UserProfile;
    if (!config || config->LuckyCars.empty() || !user || !user->UserProfileData) {
        Console::Error("[DataModelUtils] no lucky-chips event: the LuckyCars table is empty or no profile is loaded");
        return nullptr;
    }
    const int m = static_cast<int>(config->LuckyCars.size());
    const int h = ConfigurationsExtensions::GetConstantInt("dayStartHour");
    DateTime base = user->UserProfileData->Created.ToUniversalTime();
    // Moves the start back to the day's start hour, so that the record changes at that hour and
    // not at the time of creation. With h = 6, a profile created at 14:30 UTC counts from 06:00 of
    // the same day; the remainder by `TicksPerDay` cuts the time off first.
    if (base.ToParts().hour > h)
        base = DateTime(base.Ticks - base.Ticks % TimeSpan::TicksPerDay, DateTimeKind::Utc) + TimeSpan::FromHours(h);
    // Days with their fraction. With 5 records and 12.3 days the remainder is 2.3, which picks
    // index 2.
    const double days = static_cast<double>((GameDateTime::UtcNow() - base).Ticks) / TimeSpan::TicksPerDay;
    // A positive remainder, so a clock before the creation day still names a record.
    double x = std::fmod(days, m);
    // `std::fmod` keeps the sign of its first argument: with 7 records, -2.5 days give -2.5, and
    // adding 7 gives 4.5, so index 4.
    if (x < 0) x += m;
    int index = static_cast<int>(x);
    // Keeps the index inside the table even if rounding in the sum above gives m itself.
    if (index >= m || index < 0) index = 0;
    return &config->LuckyCars[static_cast<std::size_t>(index)];
}

DataModel::BankSpecialOfferData CreateSpecialOfferData(const OfferConfig& offer) {
    DataModel::BankSpecialOfferData data;
    data.Id = offer.id;
    // With 0 or less the offer has no end: `IsExpirable` stays false and `Expires` keeps its
    // default, so it carries no meaning.
    if (offer.expirable > 0) {
        data.IsExpirable = true;
        data.Expires = GameDateTime::UtcNow() + TimeSpan::FromSeconds(offer.timeLimit);
    }
    return data;
}

// Merging 20 into an entry of 50 with the same id leaves one entry of 70 in its old place. If the
// list already holds an id twice, only the first entry grows.
void AddOrUpdate(std::vector<DataModel::Constants::ResourceItem>& list, const DataModel::Constants::ResourceItem& item) {
    for (auto& entry : list)
        if (entry.Id == item.Id) {
            entry = DataModel::Constants::ResourceItem(entry.Id, entry.Amount + item.Amount);
            return;
        }
    list.push_back(item);
}

const TimeTasksConfig* GetConfig(const DataModel::TimeTasksData& task) {
    const auto& config = GlobalData::Configurations;
    // The id is dereferenced in the loop, so a task without one has to leave here.
    if (!config || !task.ResourceId) return nullptr;
    for (const auto& r : config->TimeTasks)
        if (r.resource == *task.ResourceId) return &r;
    return nullptr;
}

const TimeSlotsTasksConfig* GetConfig(const DataModel::TimeSlotsTasksData& task) {
    const auto& config = GlobalData::Configurations;
    if (!config || !task.Id) return nullptr;
    for (const auto& r : config->TimeSlotsTasks)
        if (r.id == *task.Id) return &r;
    return nullptr;
}

}  // namespace DataModelUtils
