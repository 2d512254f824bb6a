/** @file series_utils_records.cpp Series record upkeep. */
#include "profile/series_utils_records.h"

#include <algorithm>
#include <array>

#include "core/event_manager.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "state/global_data.h"

namespace SeriesUtils {

namespace {

// The pointers lead into the given profile, so changes through them alter it and they must not
// outlive it. ResetAll and Validate both loop over this list; a series left out here is neither
// reset nor checked.
std::array<DataModel::SeriesProgressData*, 8> Series(DataModel::ProfileData& p) {
    return {&p.SeriesTimeRaces,  &p.SeriesGhostRaces, &p.SeriesCrowdRaces,  &p.SeriesDragRaces,
            &p.SeriesDriftRaces, &p.SeriesDonuts,     &p.SeriesBrakeRaces,  &p.SeriesDragNRace};
}

}  // namespace

void ResetAll() {
    auto* p = GlobalData::Profile();
    if (!p) return;
    // A pending win reset stays pending.
    for (auto* s : Series(*p)) {
        s->Wins = 0;
        s->Chapter = 1;
    }
    p->SeriesPrizePoolIndex = 0;
    // Cleared before ValidateCarPrizes, which skips models already recorded; this way every owned
    // model gets a new record with a new start time.
    p->SeriesCarRewards.clear();
    ValidateCarPrizes();
    // Last, because it dispatches the save request, which then follows all the changes above.
    ResetSeriesDonutsLastID();
}

void ResetSeriesDonutsLastID() {
    auto* p = GlobalData::Profile();
    if (!p) return;
    p->SeriesDonutsLastID = 0;
    EventManager::DispatchEvent("SAVE_GAME");
}

void Validate() {
    auto* p = GlobalData::Profile();
    if (!p) return;
    ValidateCarPrizes();
    for (auto* s : Series(*p)) {
        s->Chapter = std::max(1, s->Chapter);
        // The flag is cleared together with the wins, so a pending reset is applied once and later
        // wins survive the next call.
        if (s->ResetWins) {
            s->ResetWins = false;
            s->Wins = 0;
        }
    }
}

void ValidateCarPrizes() {
    const auto& user = GlobalData::UserProfile;
    auto* p = GlobalData::Profile();
    if (!p) return;
    for (const auto& car : user->Cars) {
        if (!car) continue;
        // The search also sees records added earlier in this loop, so two cars of the same model
        // share one record.
        const bool has = std::any_of(p->SeriesCarRewards.begin(), p->SeriesCarRewards.end(),
                                     [&](const auto& r) { return r.CarModel == car->Model; });
        if (has) continue;
        DataModel::SeriesCarRewardData reward;
        reward.CarModel = car->Model;
        reward.Started = GameDateTime::UtcNow();
        p->SeriesCarRewards.push_back(reward);
    }
}

DateTime GetCurrentSeasonEndTime() {
    // 0001-01-01, tick 0, was a Monday.
    auto isSunday = [](DateTime t) { return (t.Ticks / TimeSpan::TicksPerDay) % 7 == 6; };
    // Whole days are added, so the reset's time of day is kept. A reset on a Wednesday has
    // remainder 2 and moves four days to reach 6; one already on a Sunday is returned unchanged.
    DateTime end = GameDateTime::GetNextDayResetTime();
    while (!isSunday(end)) end = end + TimeSpan{TimeSpan::TicksPerDay};
    return end;
}

}  // namespace SeriesUtils
