/** @file day_markers.h The day change of the challenges and tournaments, and their open counts. */
#pragma once

#include <vector>

struct ChallengeConfig;

/// The hub and the race selection and challenge dialogs share these, so their counts agree.
namespace DayMarkers {

/// Whether `LastChallengeUpdate` lies before the last daily reset.
bool IsChallengeDayChanged();
/// Empties the won challenges when the day changed since the last update; then stamps the
/// update with now and saves.
void UpdateChallengesData();
/// Today's challenges after the day change.
std::vector<const ChallengeConfig*> TodaysChallenges();
/// Today's open challenges of the player's level, plus 1 when the progress prize can be taken.
int GetCountChallengeMarker();
/// The "challenge_wins_for_prize" wins; 10 when missing, empty, unreadable or below 1.
int ChallengeWinsForPrize();

/// Drops unplayed records of tournaments no longer offered, adds one for each of today's
/// tournaments without a record, stamps `LastTournamentUpdate` and saves.
void UpdateTournamentsData();
/// The tournament records the player can play now (started, or not played since the reset with
/// a car that qualifies).
int GetCountTournamentMarker();

}  // namespace DayMarkers
