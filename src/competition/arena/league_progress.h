/** @file league_progress.h The current league's name and the way to the next one, as the arena button and panel show them. */
#pragma once

#include <string>

/// Computed afresh from the league points, never stored.
struct LeagueProgress {
    std::string title;  ///< the league's localised name
    float fill = 0;     ///< 0..1 toward the next league; 1 in the top league

    /// Points below every league show the first league empty; equal `ratingMin`s are full from
    /// their value on. Without leagues the title is empty (logged).
    static LeagueProgress Of(int points);
    /// Of the player's "league_rating_points".
    static LeagueProgress OfPlayer();
};
