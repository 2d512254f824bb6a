/** @file race_tutorial_seam.cpp A stand-in first race: an easy crowd race against offline rivals. */
#include "career/race_tutorial_seam.h"

#include "career/series_utils.h"
#include "race/generation/race_generators.h"

namespace RaceGenerators {

std::shared_ptr<RaceData> GenerateRaceTutorial(std::shared_ptr<DataModel::CarData> player) {
    return GenerateRaceCrowdRaces(std::move(player), SeriesUtils::GenerateSeriesRivals(RaceOrigin::CrowdRaces, 3),
                                  ComplexityType::VERY_EASY, false, "");
}

}  // namespace RaceGenerators
