/** @file debug_race_data.h The debug race screen's saved choices, the file "DebugRaceData". */
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "car/drive/race_type.h"
#include "config/career_records.h"
#include "race/race_member_type.h"
#include "race/race_start_type.h"

struct DebugRaceMember {
    bool Enabled = true;
    std::string BotId;
    RaceMemberType MemberType = RaceMemberType::Bot;
    std::string LaneNum;
    float TimeOffset = 0;
    float ParametersDifference = 1;
    float WeightDifferece = 1;
    std::string Replay;
    bool IsGhost = false;
};

struct DebugRaceData {
    static constexpr const char* kFileName = "DebugRaceData";

    std::string trackId = "Road01";
    std::string carId = "d_c";
    std::string trafficVariant;
    std::string trafficLanesVariant;
    std::string obstacleVariant;
    bool botParametersTrigger = false;
    RaceType raceType = RaceType::Regular;
    std::string goal;
    std::string jammerChargeSpeed;
    RaceStartType raceStartType = RaceStartType::Standing;
    TimesOfDayTypes timesOfDayType = TimesOfDayTypes::Day;
    std::vector<DebugRaceMember> members;

    /// The first opening's choices: a moving start and the player with three tutorial bots.
    static DebugRaceData Defaults();
    /// The file's choices; the defaults, logged, when it is missing, does not read, or its
    /// members do not start with the one player row.
    static DebugRaceData Load(const std::filesystem::path& file);
    /// The choices a file's text holds; none, with `why` said, when it does not read or its
    /// members do not start with the one player row.
    static std::optional<DebugRaceData> Parse(std::string_view text, std::string& why);
    /// Indented JSON, written beside and renamed into place. False, logged, when it cannot be.
    bool Save(const std::filesystem::path& file) const;
};

void to_json(nlohmann::json& j, const DebugRaceMember& value);
void from_json(const nlohmann::json& j, DebugRaceMember& value);
void to_json(nlohmann::json& j, const DebugRaceData& value);
void from_json(const nlohmann::json& j, DebugRaceData& value);

namespace DebugRaceNames {
/// The members' names in ascending order of value.
const std::vector<std::string>& RaceTypes();
const std::vector<std::string>& StartTypes();
const std::vector<std::string>& TimesOfDay();
}  // namespace DebugRaceNames
