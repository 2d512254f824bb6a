/** @file league_records.cpp Field tables of the league records and the crate copy. */
#include "config/league_records.h"

using ConfigJson::F;

namespace {
// Binds the members of the league records to their JSON keys and makes the copy of a crate record
// that starts with its own cup count. The macros below turn each table into a reader and a writer,
// so adding a table entry changes both at once. Loading fills an existing record field by field:
// absent keys leave members alone, while a null resets them. `Copy` works on a record already in
// memory and does not go through the tables.
constexpr auto kQueueFields = std::tuple{F("n", &LeagueCratesQueueConfig::n), F("type", &LeagueCratesQueueConfig::type),
                                         F("period", &LeagueCratesQueueConfig::period)};

// `cupsToOpen` is loaded and saved like the other fields; only `Copy` resets it.
constexpr auto kCratesFields = std::tuple{
    F("leagueIndex", &LeagueCratesConfig::leagueIndex), F("type", &LeagueCratesConfig::type),
    F("id", &LeagueCratesConfig::id), F("timeToUnlock", &LeagueCratesConfig::timeToUnlock),
    F("cardsTotalAmount", &LeagueCratesConfig::cardsTotalAmount), F("maxSlots", &LeagueCratesConfig::maxSlots),
    F("loot", &LeagueCratesConfig::loot), F("money", &LeagueCratesConfig::money),
    F("gold", &LeagueCratesConfig::gold), F("price", &LeagueCratesConfig::price),
    F("cupsToOpen", &LeagueCratesConfig::cupsToOpen), F("leaguePrice", &LeagueCratesConfig::leaguePrice),
    F("cardsGuaranty", &LeagueCratesConfig::cardsGuaranty),
    F("blueprintsPool", &LeagueCratesConfig::blueprintsPool), F("partsPool", &LeagueCratesConfig::partsPool),
    F("resourceId", &LeagueCratesConfig::resourceId), F("name", &LeagueCratesConfig::name)};

// The spelling of keys is uneven and case counts: "carXPwin" but "useXpWin". A document with
// "carXpWin" would load without error and leave `carXPwin` unchanged.
constexpr auto kLeagueFields = std::tuple{
    F("index", &LeagueConfig::index), F("ratingMin", &LeagueConfig::ratingMin),
    F("prizeForUnlock", &LeagueConfig::prizeForUnlock), F("ratingWin", &LeagueConfig::ratingWin),
    F("ratingLoose", &LeagueConfig::ratingLoose), F("name", &LeagueConfig::name),
    F("silverWin", &LeagueConfig::silverWin), F("useXpWin", &LeagueConfig::useXpWin),
    F("raceTypes", &LeagueConfig::raceTypes), F("unlockedCars", &LeagueConfig::unlockedCars),
    F("carXPwin", &LeagueConfig::carXPwin), F("carXPloose", &LeagueConfig::carXPloose),
    F("enginePower", &LeagueConfig::enginePower), F("nitroPower", &LeagueConfig::nitroPower),
    F("mass", &LeagueConfig::mass), F("traction", &LeagueConfig::traction), F("gearbox", &LeagueConfig::gearbox),
    F("control", &LeagueConfig::control), F("collision", &LeagueConfig::collision),
    F("maxSpeed", &LeagueConfig::maxSpeed), F("nitroTimeMax", &LeagueConfig::nitroTimeMax),
    F("nitroGeneration", &LeagueConfig::nitroGeneration), F("trackTimeLimit", &LeagueConfig::trackTimeLimit)};

// Both prizes are single texts here, so a JSON list is refused with "expected a text".
constexpr auto kPathFields = std::tuple{F("points", &PathToGloryConfig::points), F("prize", &PathToGloryConfig::prize),
                                        F("prizeVip", &PathToGloryConfig::prizeVip)};

// In contrast to the path prizes, the `prize_top` fields are lists, so even a single prize must be
// written as a one-element list. A bare text for `prize_top1` raises an error with the key
// "prize_top1".
constexpr auto kSeasonFields = std::tuple{
    F("id", &SeasonRewardsConfig::id), F("prize_top1", &SeasonRewardsConfig::prize_top1),
    F("prize_top2", &SeasonRewardsConfig::prize_top2), F("prize_top3", &SeasonRewardsConfig::prize_top3),
    F("prize_top10", &SeasonRewardsConfig::prize_top10), F("prize_top50", &SeasonRewardsConfig::prize_top50),
    F("prize_top100", &SeasonRewardsConfig::prize_top100), F("prize_top250", &SeasonRewardsConfig::prize_top250),
    F("prize_top500", &SeasonRewardsConfig::prize_top500), F("prize_top1000", &SeasonRewardsConfig::prize_top1000)};
}  // namespace

// Each line needs its matching `CONFIG_JSON_DECLARE` in the header, so that other source files can
// convert the record.
CONFIG_JSON_DEFINE(LeagueCratesQueueConfig, kQueueFields)
CONFIG_JSON_DEFINE(LeagueCratesConfig, kCratesFields)
CONFIG_JSON_DEFINE(LeagueConfig, kLeagueFields)
CONFIG_JSON_DEFINE(PathToGloryConfig, kPathFields)
CONFIG_JSON_DEFINE(SeasonRewardsConfig, kSeasonFields)

LeagueCratesConfig LeagueCratesConfig::Copy(const LeagueCratesConfig& source) {
    // Copying the whole record first means a member added later is carried over without a change
    // here.
    LeagueCratesConfig copy = source;
    // Reset on the copy, never on `source`: a source with 30 still holds 30 afterwards, and the
    // copy starts at 0.
    copy.cupsToOpen = 0;
    return copy;
}
