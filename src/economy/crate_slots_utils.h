/** @file crate_slots_utils.h The league crates' slots and queue: opening cost, free slot, next crate; and their figures: average cards and silver, and how much more a league's crates hold. */
#pragma once

struct LeagueCratesConfig;

namespace DataModel {
struct CrateSlotData;
}

/// Over the configuration's `LeagueCrates` rows in use.
namespace CrateSlotsUtils {

/// Gold to open the slot's crate now: "gold_for_opening_per_min" times the minutes left, rounded
/// up. `timeToUnlock` is in seconds with the booster applied; below 1 it is the slot's row's time
/// divided by an active "booster_crate_time". 0 or below once the time has passed; 0 and a warning
/// when the rate does not read or the slot names no row.
int GetOpeningCost(const DataModel::CrateSlotData& slot, int timeToUnlock = 0);
/// Moves the player's slot records that name no `LeagueCrates` row off the slots into
/// `ReservedPrizes` under their ids (a record without an id is dropped), logged; true when one moved.
/// Nothing moves without a configuration.
bool FreeSlotsOfUnknownCrates();
/// The lowest slot index no record of the player's `CrateSlots` uses (4 when all four are used).
int GetFirstFreeIndex();
/// Moves the crate queue on by one row and gives that row's crate of the current league (a
/// tutorial crate of any league); null when the row is passed over or no crate row matches.
/// The counter is saved in every case.
const LeagueCratesConfig* GetNextCrate();
/// The league rating the crown crate needs: "league_rating_for_crown_crate", 100 without it.
int GetRatingForOpenCrateCrown();

/// The integer mean of `cardsTotalAmount` over the league's crate rows; 0 without rows.
int GetAverageCardsToLeague(int leagueIndex);
/// The integer mean of `money` over the league's crate rows; 0 without rows.
int GetAverageCoinsToLeague(int leagueIndex);
/// How many per cent the league's average exceeds league 1's, truncated; 0 when league 1's is 0.
int GetAdditionalPercentsOfCardsToLeague(int leagueIndex);
int GetAdditionalPercentsOfCoinsToLeague(int leagueIndex);

}  // namespace CrateSlotsUtils
