/** @file configurations_extensions_schedule.h Timed rules of the configuration: restore and cooldown times, time tasks, daily rotations. */
#pragma once

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/configurations.h"

namespace ConfigurationsExtensions {

using TimePoint = std::chrono::system_clock::time_point;

/// The restore hours around `nowUtc` in the player's zone (`utcOffset` ahead of UTC), as UTC
/// times: the last one not after now's hour and the first one after it. No restore hours gives
/// (now, now) and an error entry.
std::pair<TimePoint, TimePoint> GetResourceRestoreInterval(const ResourceRechargeConfig& recharge, TimePoint nowUtc,
                                                           std::chrono::seconds utcOffset);

/// The same at the game clock's now in the player's zone.
std::pair<TimePoint, TimePoint> GetResourceRestoreInterval(const ResourceRechargeConfig& recharge);

/// When the resource is next due, from the amount held and the profile's timer of it.
TimePoint GetResourceCooldownTimer(const ResourceRechargeConfig& recharge, int amount,
                                   std::optional<TimePoint> timer, TimePoint nowUtc,
                                   std::chrono::seconds utcOffset);
/// The same at the game clock's now in the player's zone.
TimePoint GetResourceCooldownTimer(const ResourceRechargeConfig& recharge, int amount,
                                   std::optional<TimePoint> timer);

/// A random requirement between the scaled rating sums, in tens. `activeRatings` are the ratings
/// of the active cars, `allRatings` of every car.
int GetComplexity(const TimeTasksConfig& task, const std::vector<int>& activeRatings,
                  const std::vector<int>& allRatings);
/// The reward interpolated by the active cars' rating sum, rounded by its size.
int GetReward(const TimeTasksConfig& task, int activeRatingSum);
/// As many empty slots as the share of active cars gives, at least one and at most `maxSlots`.
std::vector<std::string> GetSlots(const TimeSlotsTasksConfig& task, int activeCarCount);

/// The number of distinct rotation days of a table.
template <typename T>
int GetMaxRotationDays(const std::vector<T>& table) {
    std::vector<int> days;
    for (const auto& r : table)
        if (std::find(days.begin(), days.end(), r.day) == days.end()) days.push_back(r.day);
    return static_cast<int>(days.size());
}

/// The rotation day of time `t` (UTC) over `rotationDays` days, given the next daily reset: a
/// time before the reset hour of the reset's own day still belongs to the game day before.
/// 0 (and an error entry) when there are no days.
int GetRotationDay(TimePoint t, TimePoint nextReset, int rotationDays, const char* table);

template <typename T>
std::vector<const T*> GetRecordsAtRotation(const std::vector<T>& table, TimePoint t, TimePoint nextReset,
                                           const char* tableName) {
    std::vector<const T*> result;
    int k = GetRotationDay(t, nextReset, GetMaxRotationDays(table), tableName);
    for (const auto& r : table)
        if (r.day == k) result.push_back(&r);
    return result;
}

/// The challenges of a game day, by unlock level (stable).
std::vector<const ChallengeConfig*> GetChallengesAtRotation(TimePoint t, TimePoint nextReset);
std::vector<const TournamentConfig*> GetTournamentsAtRotation(TimePoint t, TimePoint nextReset);
/// The whole table when it is empty or any record has a day below 1.
std::vector<const ChampionshipConfig*> GetChampionshipsAtRotation(TimePoint t, TimePoint nextChampionshipReset);

/// The rotations on the game clock: `days` from now, against the next daily (or championship) reset.
std::vector<const ChallengeConfig*> GetChallengesAtDeltaDay(int days);
std::vector<const TournamentConfig*> GetTournamentsAtDeltaDay(int days);
std::vector<const TournamentConfig*> GetCurrentTournaments();
std::vector<const ChampionshipConfig*> GetCurrentChampionships();

}  // namespace ConfigurationsExtensions
