/** @file sponsored_missions.h The keeping, generation, timer and claim of sponsored missions, shared by every race selection dialog and the hub's race type button. */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/date_time.h"
#include "core/time_span.h"
#include "profile/profile_data.h"
#include "profile/resource_item.h"

struct MissionSponsoredConfig;
struct UserData;

namespace SponsoredMissions {

/// The mission race types, in the order the keeping visits them.
inline constexpr const char* kRaceTypes[] = {"race", "ghostrun", "timestrial", "drag", "dragnrace"};

const MissionSponsoredConfig* FindRow(std::string_view id);
/// The row of the mission when its option lies inside it; none otherwise, and then the mission
/// shows its title only and never pays.
const MissionSponsoredConfig* PayingRow(const DataModel::MissionSponsoredData& mission);
DataModel::MissionSponsoredData* FindMission(DataModel::ProfileData& profile, std::string_view raceType);
/// The option's "id:amount" prize; none when it does not read.
std::optional<DataModel::Constants::ResourceItem> PrizeOf(const MissionSponsoredConfig& row, int option);

TimeSpan TimeLeft(const DataModel::MissionSponsoredData& mission, DateTime now);
bool IsExpired(const DataModel::MissionSponsoredData& mission, DateTime now);
/// "hh:mm:ss" with the hours within the day, no sign.
std::string TimerText(TimeSpan left);
/// The part of the time limit used, 0..1; 1 for a limit of 0.
float TimerProgress(TimeSpan left, int duration);

/// One mission per race type: a missing one is made, an expired one below target replaced.
void UpdateMissionsSponsoredData(DataModel::ProfileData& profile);
/// Replaces the race type's mission by one of another row (the old row again when it is the
/// only one of its type).
void GenerateNewMissionSponsored(DataModel::ProfileData& profile, std::string_view raceType, std::string_view oldId);
/// The debug refresh: every mission anew.
void RegenerateAll(DataModel::ProfileData& profile);

/// Credits the mission's prize and spends the mission (progress and duration 0); the prize, or
/// none when the mission pays nothing.
std::optional<DataModel::Constants::ResourceItem> Claim(UserData& user, std::string_view raceType);

}  // namespace SponsoredMissions
