/** @file series_utils_race.h The series rules the race reads: the rivals of a series race, and counting a series win. */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "config/career_records.h"
#include "engine/routine.h"
#include "profile/car_data.h"
#include "profile/race_origin.h"
#include "profile/race_progress_data.h"
#include "race/race_member.h"
#include "server/series_rival_entry.h"

namespace SeriesUtils {

/// `count` bots on the rival cars of `ChooseRivalCars` with 1 star, whose driving values are moved
/// along the range car's ("d_c") ranges until their rating lies in minCog..maxCog, weakest first.
/// Each starts at a random point of the upper half of the window over its model's best rating and
/// steps by x 1.5 below and x 0.5 above; after 1001 attempts the last one stands and a line is
/// logged. Every attempt drives with `Control` 1 and no more nitro time than the player's car has
/// (no cap without a player car).
std::vector<std::shared_ptr<RaceMember>> GenerateRangeRivals(const std::shared_ptr<DataModel::CarData>& player,
                                                             int minCog, int maxCog, int count);
/// One series win: `Wins` + 1 held to 0..7, the pending reset dropped.
void CountWin(DataModel::SeriesProgressData& series);

using SeriesRivals = std::vector<std::shared_ptr<RaceMember>>;

/// `count` new bots, each on a random active model that is no event car, not the profile's
/// `ActiveCarModel` and not taken by an earlier bot of the call, its plate the bot's nickname;
/// the rival colour memory is cleared first. Fewer models than asked for give fewer bots and a
/// warning.
SeriesRivals ChooseRivalCars(int count);

/// Offline rivals of a series race, from the series bots row of the player's streak (the
/// monoseries' progress for `MonoSeries`), built at the player's league progress and ordered by
/// cog, ascending. Drift rivals keep their own cars' values. Fewer active cars than asked for
/// give fewer rivals and a warning.
SeriesRivals GenerateSeriesRivals(RaceOrigin origin, int count);
/// Online rivals when the game runs online, matchmaking is on and the player's league points
/// reach "unlockOnlineMatchMakingFromCups", kept within the cog window of the best owned car and
/// topped up offline to three; else three offline rivals. The list is left in `result`.
engine::Routine GenerateSeriesRivalsOfflineOnline(RaceOrigin origin, std::shared_ptr<SeriesRivals> result);
/// A matchmade opponent: a bot on the entry's car, its card from the entry's texts and rating.
RaceMember MatchmadeRival(const SeriesRivalEntry& entry);
/// Whether a matchmade opponent's car is known and its numbers and texts plausible; a dropped one is logged.
bool PlausibleRival(const RaceMember& rival);
/// Matchmade opponents (an unreadable or implausible record dropped and logged), topped up
/// offline to three, ordered by cog.
engine::Routine GenerateSeriesRivalsOnline(RaceOrigin origin, std::shared_ptr<SeriesRivals> result);
/// Removes, from the last to the first, every rival whose cog lies outside
/// best x (100 - minPercent) / 100 .. best x (maxPercent + 100) / 100; the bounds stay.
/// `cogOf` reads a rival's cog (its car's rating by default).
void KeepWithinCogWindow(SeriesRivals& rivals, int best, int minPercent, int maxPercent,
                         const std::function<int(const RaceMember&)>& cogOf = {});
/// The series bots row for a streak: the row whose id is wins + 1, else the table's last row.
const SeriesBotsConfig* BotsRowFor(int wins);

}  // namespace SeriesUtils
