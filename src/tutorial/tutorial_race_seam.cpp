/** @file tutorial_race_seam.cpp A plain tutorial race. */
#include "tutorial/tutorial_race_seam.h"

#include "race/generation/race_generators.h"
#include "race/race_member.h"
#include "race/race_member_parameters.h"

namespace TutorialRaceSeam {

// Builds by hand a race whose only member set here is the player, and gives null when there is no
// car or no track, so callers have to test the result.
std::shared_ptr<RaceData> GenerateRaceTutorial(std::shared_ptr<DataModel::CarData> player) {
    // Comes first because the parameters below are built from `*player`.
    if (!player) return nullptr;
    auto track = RaceGenerators::GenerateTrackData("");
    if (!track) return nullptr;
    auto race = std::make_shared<RaceData>();
    race->Origin = RaceOrigin::Career;
    race->IsTutorialEnabled = true;
    race->Track = std::move(track);
    race->PlayerMember = std::make_shared<RaceMember>(player, RaceMemberType::Player);
    race->PlayerMember->TrajectoryId = "lane_1";
    race->PlayerMember->Parameters = std::make_shared<RaceMemberParameters>(*player);
    return race;
}

}  // namespace TutorialRaceSeam
