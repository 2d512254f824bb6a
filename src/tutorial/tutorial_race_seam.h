/** @file tutorial_race_seam.h The tutorial race, until the race generator's own lands. */
#pragma once

#include <memory>

#include "profile/car_data.h"
#include "race/race_data.h"

namespace TutorialRaceSeam {

/// `RaceGenerators.GenerateRaceTutorial`: a career race on the first track with the player alone
/// on "lane_1" and the tutorial switched on.
std::shared_ptr<RaceData> GenerateRaceTutorial(std::shared_ptr<DataModel::CarData> player);

}  // namespace TutorialRaceSeam
