/** @file crate_slots_utils.h The league crates' figures: average cards and silver, and how much more a league's crates hold. */
#pragma once

/// Over the configuration's `LeagueCrates` rows in use.
namespace CrateSlotsUtils {

/// The integer mean of `cardsTotalAmount` over the league's crate rows; 0 without rows.
int GetAverageCardsToLeague(int leagueIndex);
/// The integer mean of `money` over the league's crate rows; 0 without rows.
int GetAverageCoinsToLeague(int leagueIndex);
/// How many per cent the league's average exceeds league 1's, truncated; 0 when league 1's is 0.
int GetAdditionalPercentsOfCardsToLeague(int leagueIndex);
int GetAdditionalPercentsOfCoinsToLeague(int leagueIndex);

}  // namespace CrateSlotsUtils
