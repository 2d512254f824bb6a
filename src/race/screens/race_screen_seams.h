/** @file race_screen_seams.h The stand-in for the race's post-race sequence until it is built. */
#pragma once

#include <string>

#include "engine/routine.h"

class RaceScreenController;

/// The race screen's calls into neighbours not built yet, each marked SEAM with the operation
/// that replaces it.
namespace RaceScreenSeams {

/// SEAM: RaceScreenController::FinishedNext (the post-race sequence): the result in a message,
/// then the DEFAULT splash, the track scene unloaded and the map.
engine::Routine FinishedNext(RaceScreenController& screen, bool won, std::string result);

}  // namespace RaceScreenSeams
