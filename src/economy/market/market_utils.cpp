/** @file market_utils.cpp The market's small rules. */
#include "economy/market/market_utils.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "config/configurations.h"
#include "config/configurations_utils.h"

namespace MarketUtils {

namespace {

// Pure calculations behind the market's labels and locks: prices, cooldowns, refresh times, packs,
// crates and bundle values. The functions keep no state and take the time and the configuration as
// arguments, so the same input gives the same result. Text that does not read leads to an empty
// result or is skipped, which leaves the reaction to the caller.
std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Gives 0 for an unknown resource or a price that does not mention the currency, so BundleValue
// can add the result without a check.
int PriceIn(const Configurations& config, const std::string& resourceId, const std::string& currency) {
    const auto row = config.Resources_dic.find(resourceId);
    if (row == config.Resources_dic.end() || row->second->price.find(currency) == std::string::npos) return 0;
    return ConfigurationsUtils::ParseResource(row->second->price).Amount;
}

}  // namespace

// A final price of 0 hides the old one: 100 and 80 show it, 100 and 0 do not.
bool ShowsOldPrice(int priceAmount, int priceFinal) { return priceFinal >= 1 && priceFinal != priceAmount; }

bool IsFreeItemLocked(DateTime lastFreeTaken, DateTime now, int cooldownHours) {
    // The comparison is strict, so the item unlocks at the very moment the cooldown is complete.
    return now - lastFreeTaken < TimeSpan::FromHours(cooldownHours);
}

DateTime NextMarketRefresh(DateTime nowUtc, TimeSpan zoneOffset, int refreshHour) {
    // The day is cut in local time and the result moved back to UTC. With offset +2 and hour 5,
    // the point is 03:00 UTC: at 01:00 UTC that same 03:00 is returned, at 04:00 or exactly 03:00
    // the next day's.
    const std::int64_t local = (nowUtc + zoneOffset).Ticks;
    const std::int64_t midnight = local - local % TimeSpan::TicksPerDay;
    DateTime point = DateTime(midnight, DateTimeKind::Utc) + TimeSpan::FromHours(refreshHour) - zoneOffset;
    if (nowUtc < point) point = point - TimeSpan::FromHours(24);
    return point + TimeSpan::FromHours(24);
}

std::optional<std::pair<int, int>> ParsePack(const std::vector<std::string>& parts) {
    if (parts.size() != 2) return std::nullopt;
    const auto silver = WholeNumber(parts[0]), gold = WholeNumber(parts[1]);
    if (!silver || !gold || *silver <= 0 || *gold <= 0) return std::nullopt;
    return std::pair{*silver, *gold};
}

std::string ShortTimer(float seconds) {
    // Rounding comes before the split, so 59.6 gives "1:00" and not "0:60". Negative time reads
    // "0:00", and minutes run past 59.
    const long n = std::max(0L, std::lround(seconds));
    const long s = n % 60;
    return std::to_string(n / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

int CrateCards(int cardsTotalAmount, float multiplier) {
    // Part cards round up: 5 cards at 1.5 give 8. The small subtraction absorbs float error: 10 at
    // 1.1f is slightly above 11 and would otherwise become 12.
    return static_cast<int>(std::ceil(static_cast<double>(multiplier) * cardsTotalAmount - 1e-6));
}

std::vector<Guarantee> Guarantees(const std::vector<std::string>& cardsGuaranty) {
    std::vector<Guarantee> rows;
    for (const auto& entry : cardsGuaranty) {
        std::string text;
        for (char c : entry)
            if (c != ' ') text += c;
        // Splits at the first dash, so "epic - 1" becomes "epic" and "1"; the count remains text.
        const auto dash = text.find('-');
        if (dash == std::string::npos || dash == 0 || dash + 1 == text.size()) continue;
        const std::string rarity = text.substr(0, dash);
        if (rarity == "common") continue;
        rows.push_back({rarity, text.substr(dash + 1)});
    }
    return rows;
}

// The pointer leads into the configuration's own table, so it must not outlive it.
const LeagueCratesConfig* FindCrate(const Configurations& config, const std::string& type, int leagueIndex) {
    for (const auto& crate : config.LeagueCrates)
        if (crate.type == type && crate.leagueIndex == leagueIndex) return &crate;
    return nullptr;
}

std::pair<int, int> BundleValue(const Configurations& config, const OfferConfig& offer) {
    int gold = 0, silver = 0;
    for (const auto& item : ConfigurationsUtils::ParseResources(offer.prize)) {
        if (item.Id.find("gold") != std::string::npos) gold += item.Amount;
        if (item.Id.find("silver") != std::string::npos) silver += item.Amount;
        gold += PriceIn(config, item.Id, "gold");
        silver += PriceIn(config, item.Id, "silver");
    }
    const auto card = config.Resources_dic.find("card_blueprint_" + offer.carRarity);
    if (card != config.Resources_dic.end() && !card->second->price.empty())
        gold += ConfigurationsUtils::ParseResource(card->second->price).Amount;
    // Silver is folded into the gold figure by integer division and also returned as it is: 100
    // gold and 1600 silver give {199, 1600}.
    return {gold + silver / 16 - 1, silver};
}

DateTime NextFreeDailyCrate(DateTime lastOpen, int waitHours) {
    return lastOpen.ToUniversalTime() + TimeSpan::FromHours(waitHours);
}

}  // namespace MarketUtils
