/** @file user_profile_extensions_progress.h The player's long-running goals: achievements, crate quests, sponsored missions, bonus code dates, race unlocks, tournaments and crate slots. */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/date_time.h"
#include "profile/profile_data.h"
#include "profile/race_origin.h"
#include "profile/user_data.h"

/// Every persistent change is followed by "SAVE_GAME".
namespace UserProfileExtensions {

/// Only ids of the configuration's `Achievements` table get an item.
void UpdateAchievementsFinalProgress(DataModel::ProfileData& profile, std::string_view id, float progress);
/// A delta of 0 or less is ignored.
void UpdateAchievementsDeltaProgress(DataModel::ProfileData& profile, std::string_view id, float delta);

/// Adds crate quests at the front, up to "quest_counter_max", their ids cycling over the
/// `Quests` table. An empty table adds nothing and logs an error.
void ValidateQuests(UserData& profile, int countToAdd);
/// Advances every quest whose row has the action and the subject words joined by ":".
void UpdateQuestDeltaProgress(DataModel::ProfileData& profile, std::string_view action,
                              const std::vector<std::string>& subject, float delta);

/// The race type word of an origin; empty for origins without one.
std::string_view MissionRaceType(RaceOrigin origin);
DataModel::MissionSponsoredData* GetMissionSponsoredData(DataModel::ProfileData& profile, RaceOrigin origin);
void UpdateMissionSponsoredDeltaProgress(DataModel::ProfileData& profile, RaceOrigin origin, bool raceWon,
                                         std::string_view action, float delta);

/// "d-m-yyyy" at the day's start (UTC); the maximum date for an empty text. The configuration's
/// date form "yyyy-MM-ddTHH:mm:ssZ" is read too. None for anything else.
std::optional<DateTime> ParseCodeDate(std::string_view text);

int GetRaceUnlockLevel(UserData& profile, RaceOrigin origin);
int GetRaceUnlockRating(UserData& profile, RaceOrigin origin);
/// An origin once reached stays open.
bool IsRaceUnlocked(UserData& profile, RaceOrigin origin);

/// The stored record of the tournament (an empty id: the current one) for a day offset of 0 or
/// less; otherwise a new record, kept only for offset 0.
std::shared_ptr<DataModel::TournamentData> GetCurrentTournamentData(DataModel::ProfileData& profile,
                                                                    const std::string& tournamentId, int dayOffset);

bool CheckCanStartOpeningCrateSlot(const DataModel::ProfileData& profile);
DataModel::CrateSlotData* GetCrateSlotInOpeningProcess(DataModel::ProfileData& profile);

}  // namespace UserProfileExtensions
