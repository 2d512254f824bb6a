/** @file arena_race_start.h The quick race start that both league buttons share, and their rows of launch copies. */
#pragma once

#include "profile/race_origin.h"
#include "race/complexity_type.h"
#include "race/quick_race_launcher.h"

namespace ArenaRaceStart {

/// The arena button's launch: the hub's settings race without its car-progress step.
QuickRaceLaunchCopy ButtonCopy();
/// The arena start button's launch: the same.
QuickRaceLaunchCopy StartButtonCopy();

/// Counts the start, takes the settings origin and difficulty (in that order), records the
/// origin, saves and marks the street series started. False without a profile.
bool Prepare(RaceOrigin& origin, ComplexityType& complexity);

}  // namespace ArenaRaceStart
