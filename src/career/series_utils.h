/** @file series_utils.h The quick-race series records of the loaded profile. */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/career_records.h"
#include "core/date_time.h"
#include "engine/routine.h"
#include "profile/car_data.h"
#include "profile/race_origin.h"
#include "profile/race_progress_data.h"
#include "race/race_member.h"

namespace DataModel {
struct SeriesProgressData;
}

namespace SeriesUtils {

/// Resets the eight series records, the prize pool index and the car prizes, then gives every
/// owned car its prize record and resets the donuts series id.
void ResetAll();
/// Sets the donuts series id to 0 and asks for a save.
void ResetSeriesDonutsLastID();
/// Every series record at chapter 1 or more, pending win resets applied, car prizes checked.
void Validate();
/// A prize record for every owned car that has none.
void ValidateCarPrizes();
/// End of the current series season (UTC): the game clock's next day reset, or the first reset
/// after it that falls on a Sunday.
DateTime GetCurrentSeasonEndTime();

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
/// `Chapter` at least 1; a pending win reset zeroes `Wins`.
void Validate(DataModel::SeriesProgressData& series);

/// Start of the current series season (UTC): the last day reset, or the last one before it that
/// falls on a Monday.
DateTime GetCurrentSeasonStartTime();

/// Clears `LoadNextRace`, saves, then `ResetSeriesDonutsLastID`.
void ResetSeries();

/// One prize per racing-tour tier: none for the first, then the car's `tourPrizes` in order, its
/// last repeated for tiers beyond them.
std::vector<std::string> GetAllRacingTourPrizes(const std::string& carModel);
/// The `prizeVip` of every tier.
std::vector<std::string> GetAllRacingTourPrizesVIP();
/// The racing points a win earns at the owned car's cog (the wins are not read); 0 for a car
/// not owned or below every tech level.
int GetAdditionalRatingPoints(const std::string& carModel, int seriesWins = 0);
/// The same at the tech level below (the level itself at the bottom), and above (the last at the top).
int GetAdditionalRatingPointsPrevCog(const std::string& carModel);
int GetAdditionalRatingPointsNextCog(const std::string& carModel);
int GetMaxAdditionalRatingPoints(const std::string& carModel);

}  // namespace SeriesUtils
