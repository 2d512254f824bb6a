/** @file race_data.h The description of one race, built by the race generators. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "car/drive/race_type.h"
#include "car/track/track_data.h"
#include "profile/json_mapping.h"
#include "profile/race_origin.h"
#include "race/complexity_type.h"
#include "race/nitro_lane.h"
#include "race/race_bonus_prize.h"
#include "race/race_goal.h"
#include "race/race_member.h"
#include "race/race_start_type.h"

/// Shared by reference between the generator, the race screen, the race controller and the
/// post-race sequence; nobody copies it.
struct RaceData {
    RaceStartType StartType = RaceStartType::Standing;
    RaceGoal Goal;
    bool IsTutorialEnabled = false;
    std::vector<RaceBonusPrize> BonusPrizes;
    std::vector<NitroLane> NitroLaneItems;
    std::optional<std::string> TitleKey;
    std::optional<std::string> DescriptionKey;
    RaceOrigin Origin = RaceOrigin::auto_;
    RaceType Type = RaceType::Regular;
    /// Origin-specific payload (a configuration row, a mission index) the post-race sequence reads.
    SerializeExtensions::Json MetaData;
    bool StartMinigame = false;
    std::optional<std::string> prerenderSettings;
    ComplexityType complexity = ComplexityType::NORMAL;
    std::shared_ptr<RaceMember> PlayerMember;
    std::vector<std::shared_ptr<RaceMember>> BotMembers;
    std::shared_ptr<TrackData> Track;

    /// The bots in order, then the player when set.
    std::vector<std::shared_ptr<RaceMember>> Members() const;
    /// The cars the pre-start picture stages: the player's, then the bots' in order; ghosts get
    /// no place.
    std::vector<std::shared_ptr<DataModel::CarData>> PrerenderCars() const;
    /// Keeps only the "TIME" and "RAMP" prizes.
    void ClearBonusPrizes();
};
