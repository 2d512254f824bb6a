/** @file results_templates.h Factories of the race result, reward and retry dialogs. */
#pragma once

namespace ResultsTemplates {

inline constexpr const char* kPrizeItem = "Ui/Items/RacePrize";
inline constexpr const char* kTournamentPrizeItem = "Ui/Items/RaceTournamentPrize";

/// Registers "RaceWin", "RaceLoose", "RaceRewardsLeague", "RaceRewardsTournament",
/// "Alerts/RetryAlert" and "Alerts/AdsAlert" and the prize views, replacing their stand-ins.
void Register();

}  // namespace ResultsTemplates
