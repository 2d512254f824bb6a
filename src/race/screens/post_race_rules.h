/** @file post_race_rules.h The decisions of the post-race sequence, apart from its screens. */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/career_records.h"
#include "profile/car_data.h"
#include "profile/profile_data.h"
#include "profile/race_origin.h"
#include "profile/resource_item.h"
#include "profile/user_data.h"

namespace PostRaceRules {

using Prizes = std::vector<DataModel::Constants::ResourceItem>;

/// The league cups a race may credit from the pool: never more than it holds, never below 0,
/// none for an aborted race. The pool keeps the rest, at least 0.
int CapLeaguePoints(int& pool, int prize, bool aborted);
/// Caps the prizes' league cups by the pool; true when the pool ran dry with cups credited.
bool CapLeaguePrize(Prizes& prizes, int& pool, bool aborted);
/// One car experience for a finished or won race, and for any race while the tutorial runs;
/// gives the sponsored missions' finish delta (1 for finished or won).
int AddCarExperience(Prizes& prizes, bool finished, bool won, bool tutorialCompleted);
/// A time-limit tour race: a win is first; a loss at 90 % of the way or more second, at 80 %
/// third; below that the place by time stays.
int TimeLimitTourPlace(bool won, float progress, int placeByTime);
/// A won tour mission moves the player's last chapter and mission on; `chapterRows` is the
/// number of missions of the row's chapter.
void CountTourWin(DataModel::ProfileData& profile, const TourConfig& row, int chapterRows);
/// The series record of a series origin; none for other origins.
DataModel::SeriesProgressData* SeriesOf(DataModel::ProfileData& profile, RaceOrigin origin);
/// A lost race of an adaptive-complexity series lowers the adaptive index: by 1 with the
/// automatic origin, by 2 with a chosen one. True when it did.
bool LowerAdaptiveComplexity(DataModel::ProfileData& profile, RaceOrigin origin);
/// The mono series stage a race was started for: the ladder's first stage above the won count
/// `finishedId`, as the mono series dialog reads it; none after the last.
std::optional<MonoSeriesConfig> MonoSeriesStage(const std::vector<MonoSeriesConfig>& table, int finishedId);
/// Ten results this session and a win, or the last three results won.
bool RaisesRateUs(const std::vector<bool>& sessionResults, const std::vector<bool>& allResults, bool won);
/// The crate a won quick race brings: the crate queue's next crate as (its `resourceId`, 1), while
/// the crates in slots and those reserved are fewer than four (a fifth would find no slot). The
/// queue does not move otherwise. True when a crate was added.
bool AddQueueCrate(const DataModel::ProfileData& profile, Prizes& prizes);
/// Credits the prizes of the origin: the championship reserves its car experience, tour and
/// tournament pay at once with the car experience on `car`, every other origin reserves all.
/// Reservations add to what is reserved already.
void Credit(UserData& user, RaceOrigin origin, const Prizes& prizes, DataModel::CarData* car);

}  // namespace PostRaceRules
