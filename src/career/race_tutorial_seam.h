/** @file race_tutorial_seam.h The first race of a new player, until the race generators build it. */
#pragma once

#include <memory>

#include "profile/car_data.h"
#include "race/race_data.h"

namespace RaceGenerators {
/// The first race of a new player with the player's car.
std::shared_ptr<RaceData> GenerateRaceTutorial(std::shared_ptr<DataModel::CarData> player);
}
