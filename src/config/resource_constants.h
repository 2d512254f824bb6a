/** @file resource_constants.h Vocabularies of resource strings: resource ids, types, rarities, crates, missions. */
#pragma once

#include <array>
#include <string_view>

namespace DataModel::Constants {

// Gathers the fixed strings that other code compares with configuration data, grouped by the field
// they belong to: resource ids, resource types, rarities, league crate types and mission counters.
// The structs have only static members, so they serve as named scopes and need no object. The same
// text can occur in several groups with a different meaning, for example "silver" as a resource id
// and as a league crate type, so take a constant from the group of the field being compared. The
// values are views of string literals, valid for the whole run of the program.
struct ResourceIdConstants {
    static constexpr std::string_view LEAGUE_RATING_POINTS = "league_rating_points";
    static constexpr std::string_view EXPERIENCE = "xp";
    // Ids are compared by exact text, so the capitals in "carXP" count: "carxp" would be a
    // different id.
    static constexpr std::string_view EXPERIENCE_CAR = "carXP";
    static constexpr std::string_view EXPERIENCE_CAR_FREE = "carXP_free";
    static constexpr std::string_view SILVER = "silver";
    static constexpr std::string_view GOLD = "gold";
    static constexpr std::string_view FUEL = "fuel";
    static constexpr std::string_view LUCKY_CHIP = "lucky_chip";
    static constexpr std::string_view SKILLPOINTS = "skillpoints";
    static constexpr std::string_view TESTDRIVE_TICKET = "testdrive_ticket";
    static constexpr std::string_view ARENA_TICKET = "arena_ticket";
    static constexpr std::string_view ARENA_CURRENCY = "arena_currency";
    // The name says championship but the text is "tournament_points"; the currency and ticket
    // below do carry "championship" in their text. Search data for the text, not for the
    // constant's name.
    static constexpr std::string_view CHAMPIONSHIP_POINTS = "tournament_points";
    static constexpr std::string_view CHAMPIONSHIP_CURRENCY = "championship_currency";
    static constexpr std::string_view CHAMPIONSHIP_TICKET = "championship_ticket";
    // Kept apart from the championship currency and ticket above: the two pairs are different ids
    // and cannot stand in for each other.
    static constexpr std::string_view TOURNAMENT_CURRENCY = "tournament_currency";
    static constexpr std::string_view TOURNAMENT_TICKET = "tournament_ticket";
    static constexpr std::string_view EVENT_CURRENCY = "event_currency";
    static constexpr std::string_view EVENT_SKILLPOINTS = "event_skillpoints";
    // The "event_" ids are separate resources from "carXP" and "skillpoints", so a comparison with
    // the plain id does not match them.
    static constexpr std::string_view EVENT_EXPERIENCE_CAR = "event_carXP";
    static constexpr std::string_view FRIENDS_CURRENCY = "friends_currency";
    static constexpr std::string_view KEY_FOR_CRATE = "key_for_crate";
    static constexpr std::string_view FREE_RIDE_TICKET = "free_ride_ticket";
    static constexpr std::string_view PVP_TICKET = "pvp_ticket";
    static constexpr std::string_view PVP_POINTS = "pvp_points";
    static constexpr std::string_view CLAN_CURRENCY = "clan_currency";
    static constexpr std::string_view CLAN_BANK_CURRENCY = "clan_bank_currency";
    static constexpr std::string_view CLAN_ROULETTE_TICKET = "clan_roulette_ticket";
    static constexpr std::string_view AUTOPILOT_TICKET = "autopilot_ticket";
    static constexpr std::string_view SERIES_RATING_POINTS = "series_rating_points";
    // Bare "card" is also the text of ResourceTypeConstants::CARD. The longer ids below add a
    // kind, a rarity or both, as in "card_part_epic".
    static constexpr std::string_view CARD = "card";
    static constexpr std::string_view CARD_COMMON = "card_common";
    static constexpr std::string_view CARD_RARE = "card_rare";
    static constexpr std::string_view CARD_EPIC = "card_epic";
    static constexpr std::string_view CARD_LEGEND = "card_legend";
    // An id without a rarity, so it is not an element of CARD_BLUEPRINT_ALL_RARITY; "card_part" is
    // likewise left out of its array.
    static constexpr std::string_view CARD_BLUEPRINT = "card_blueprint";
    static constexpr std::string_view CARD_BLUEPRINT_COMMON = "card_blueprint_common";
    static constexpr std::string_view CARD_BLUEPRINT_RARE = "card_blueprint_rare";
    static constexpr std::string_view CARD_BLUEPRINT_EPIC = "card_blueprint_epic";
    static constexpr std::string_view CARD_BLUEPRINT_LEGEND = "card_blueprint_legend";
    static constexpr std::string_view CARD_PART = "card_part";
    static constexpr std::string_view CARD_PART_COMMON = "card_part_common";
    static constexpr std::string_view CARD_PART_RARE = "card_part_rare";
    static constexpr std::string_view CARD_PART_EPIC = "card_part_epic";
    static constexpr std::string_view CARD_PART_LEGEND = "card_part_legend";
    // Bare "crate" is also a resource type. The ids below put "crate_" before a crate name, while
    // LeagueCrateTypeConstants holds such names without the prefix.
    static constexpr std::string_view CRATE = "crate";
    static constexpr std::string_view CRATE_TUTORIAL = "crate_tutorial";
    static constexpr std::string_view CRATE_DAILY = "crate_daily";
    static constexpr std::string_view CRATE_SILVER = "crate_silver";
    static constexpr std::string_view CRATE_GOLD = "crate_gold";
    static constexpr std::string_view CRATE_CROWN = "crate_crown";
    static constexpr std::string_view CRATE_MAGIC = "crate_magic";
    static constexpr std::string_view CRATE_GIANT = "crate_giant";
    static constexpr std::string_view CRATE_MARKET1 = "crate_market1";
    static constexpr std::string_view CRATE_MARKET2 = "crate_market2";
    static constexpr std::string_view CRATE_MARKET3 = "crate_market3";
    static constexpr std::string_view CRATE_TOURNAMENT = "crate_tournament";
    // Mixed case inside the id: the capital P is part of the text that has to match.
    static constexpr std::string_view CRATE_QUESTPRIZE = "crate_questPrize";
    static constexpr std::string_view BOOSTER_SILVER = "booster_silver";
    static constexpr std::string_view BOOSTER_CRATE_TIME = "booster_crate_time";
    static constexpr std::string_view BOOSTER_CRATE_CARDS = "booster_crate_cards";

    /// In rarity order.
    static constexpr std::array<std::string_view, 4> CARD_ALL_RARITY{CARD_COMMON, CARD_RARE, CARD_EPIC, CARD_LEGEND};
    // Same order as CARD_ALL_RARITY, so one index means the same rarity in all three arrays. It
    // equals RarityUtils::GetRaritySortingIndex minus 1: "epic" has number 3, index 2, and gives
    // "card_blueprint_epic" here. An unknown rarity has number 0 and no valid index.
    static constexpr std::array<std::string_view, 4> CARD_BLUEPRINT_ALL_RARITY{
        CARD_BLUEPRINT_COMMON, CARD_BLUEPRINT_RARE, CARD_BLUEPRINT_EPIC, CARD_BLUEPRINT_LEGEND};
    // The size is written out, so a further rarity needs a new size in each array as well as a new
    // element. The id constants must stay declared above the arrays, whose initialisers use them.
    static constexpr std::array<std::string_view, 4> CARD_PART_ALL_RARITY{CARD_PART_COMMON, CARD_PART_RARE,
                                                                          CARD_PART_EPIC, CARD_PART_LEGEND};
};

/// Matched against the `type` of a resource record.
struct ResourceTypeConstants {
    // ParseResourceString compares the part before the parenthesis with the resource type, so a
    // text such as "blueprint(2)(rare)" yields 2 of each resource with this type and that rarity.
    static constexpr std::string_view BLUEPRINT = "blueprint";
    // The text is "ucard", which differs from "card" below: resources of one type are not found
    // under the other.
    static constexpr std::string_view UPGRADE_CARD = "ucard";
    static constexpr std::string_view EXPERIENCE = "experience";
    static constexpr std::string_view CURRENCY = "currency";
    static constexpr std::string_view TICKET = "ticket";
    static constexpr std::string_view RECHARGEABLE = "rechargeable";
    static constexpr std::string_view KEY = "key";
    static constexpr std::string_view BOOSTER = "booster";
    // Equal to ResourceIdConstants::CRATE. For "crate(2)" ParseResourceString looks for a resource
    // with that id first and takes the text as a type only when there is none.
    static constexpr std::string_view CRATE = "crate";
    static constexpr std::string_view CARD = "card";
};

// A wider set of rarity names than RarityUtils knows. Of these, only common, rare, epic and legend
// have a sorting number above 0 and a colour of their own there; basic, special, elite and
// legendary give 0 and white.
struct RarityConstants {
    static constexpr std::string_view BASIC = "basic";
    static constexpr std::string_view COMMON = "common";
    static constexpr std::string_view SPECIAL = "special";
    static constexpr std::string_view RARE = "rare";
    static constexpr std::string_view ELITE = "elite";
    static constexpr std::string_view EPIC = "epic";
    // "legendary" and "legend" are two distinct values; comparing with one does not match the
    // other.
    static constexpr std::string_view LEGENDARY = "legendary";
    static constexpr std::string_view LEGEND = "legend";
};

/// Matched against the `type` of a league crate record.
struct LeagueCrateTypeConstants {
    // Crate names without the "crate_" prefix of the resource ids: "tutorial" here,
    // "crate_tutorial" there.
    static constexpr std::string_view TUTORIAL = "tutorial";
    // Has no counterpart among the "crate_" ids above, so a resource id cannot be formed for every
    // type by adding the prefix.
    static constexpr std::string_view LEAGUE_UNLOCK = "league_unlock";
    static constexpr std::string_view DAILY = "daily";
    static constexpr std::string_view SILVER = "silver";
    static constexpr std::string_view GOLD = "gold";
    static constexpr std::string_view MAGIC = "magic";
    static constexpr std::string_view CROWN = "crown";
    static constexpr std::string_view GIANT = "giant";
    static constexpr std::string_view MARKET1 = "market1";
    static constexpr std::string_view MARKET2 = "market2";
    static constexpr std::string_view MARKET3 = "market3";
};

/// The counters that quests, achievements and sponsored missions name in their `action`.
struct MissionsIdsConstants {
    // Actions are matched as text, so changing a value here without changing the configuration
    // that names it would break the match.
    static constexpr std::string_view XP_LEVEL = "xp_level";
    static constexpr std::string_view RACE_METERS = "race_meters";
    static constexpr std::string_view DRIFT = "drift";
    static constexpr std::string_view NITRO = "nitro";
    static constexpr std::string_view SUPERNITRO = "supernitro";
    static constexpr std::string_view CARS = "cars";
    static constexpr std::string_view SLALOM = "slalom";
    static constexpr std::string_view GOT_SERIES_POINTS = "got_series_points";
    static constexpr std::string_view START_CONTRACT = "start_contract";
    static constexpr std::string_view CLAN_DONATE = "clan_donate";
    // The text is spelled "raide", unlike the constant's name; the spelling is part of the key.
    static constexpr std::string_view CLAN_RAID_PARTICIPATE = "clan_raide_participate";
    static constexpr std::string_view CLAN_WORKSHOP = "clan_workshop";
    static constexpr std::string_view DONUTS = "donuts";
    // Text and name differ here and in the next constant: the keys are "win_total" and
    // "loose_total".
    static constexpr std::string_view WIN_RACE = "win_total";
    static constexpr std::string_view LOOSE_RACE = "loose_total";
    static constexpr std::string_view TOTAL_RACES = "total_races";
    // The keys ending in "_win" are separate from the "drive_" keys below, so "dragracers_win" and
    // "drive_drag" are two counters.
    static constexpr std::string_view DRAGRACERS_WIN = "dragracers_win";
    static constexpr std::string_view TIMETRIALS_WIN = "timetrials_win";
    static constexpr std::string_view GHOSTRACES_WIN = "ghostraces_win";
    static constexpr std::string_view CROWDRACES_WIN = "crowdraces_win";
    static constexpr std::string_view DRIFTTRAINS_WIN = "drifttrains_win";
    static constexpr std::string_view DRIVE_DRAGNRACE = "drive_dragnrace";
    static constexpr std::string_view TIME_TASKS = "time_tasks";
    static constexpr std::string_view DRIVE_RACE = "drive_race";
    static constexpr std::string_view DRIVE_GHOSTRUN = "drive_ghostrun";
    static constexpr std::string_view DRIVE_TIMESTRIAL = "drive_timestrial";
    static constexpr std::string_view DRIVE_DRAG = "drive_drag";
    static constexpr std::string_view DRIVE_DRIFT = "drive_drift";
    static constexpr std::string_view DRIVE_STARTSTOP = "drive_startstop";
    static constexpr std::string_view DRIVE_DONUT = "drive_donut";
    // A key of its own, not a form of "win_total".
    static constexpr std::string_view WIN_DAILY_TOTAL = "win_daily_total";
    static constexpr std::string_view OPEN_GAME_MORNING = "open_game_morning";
    static constexpr std::string_view OPEN_GAME_EVENING = "open_game_evening";
};

}  // namespace DataModel::Constants
