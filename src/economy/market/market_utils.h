/** @file market_utils.h The market's small rules: prices, cooldowns, timers, packs and bundle values. */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/date_time.h"
#include "core/time_span.h"

class Configurations;
struct LeagueCratesConfig;
struct OfferConfig;

namespace MarketUtils {

/// The struck-through price shows only when the discount changes the whole price.
bool ShowsOldPrice(int priceAmount, int priceFinal);

/// A free item is locked while fewer than `cooldownHours` have passed since the last free one.
bool IsFreeItemLocked(DateTime lastFreeTaken, DateTime now, int cooldownHours);

/// The daily refresh after `nowUtc`: hour `refreshHour` of the player's day, given the zone offset.
DateTime NextMarketRefresh(DateTime nowUtc, TimeSpan zoneOffset, int refreshHour);

/// A pack constant "silver,gold"; none unless both are whole numbers above zero.
std::optional<std::pair<int, int>> ParsePack(const std::vector<std::string>& parts);

/// "m:ss" of the seconds left, rounded to the whole second.
std::string ShortTimer(float seconds);

/// Cards a crate holds, with the card booster's multiplier when it runs.
int CrateCards(int cardsTotalAmount, float multiplier);

/// One guaranteed rarity of a crate ("rare-2", spaces allowed); "common" entries and entries that
/// do not read are left out.
struct Guarantee {
    std::string rarity;
    std::string count;
};
std::vector<Guarantee> Guarantees(const std::vector<std::string>& cardsGuaranty);

/// The crate of a type in a league; null when the table has none.
const LeagueCratesConfig* FindCrate(const Configurations& config, const std::string& type, int leagueIndex);

/// What an offer's goods would cost bought apart: gold and silver.
std::pair<int, int> BundleValue(const Configurations& config, const OfferConfig& offer);

/// The free daily crate may be opened again once this instant has passed.
DateTime NextFreeDailyCrate(DateTime lastOpen, int waitHours);

}  // namespace MarketUtils
