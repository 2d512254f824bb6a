/** @file configurations_extensions_schedule.cpp Timed rules of the configuration. */
#include "config/configurations_extensions_schedule.h"

#include <algorithm>
#include <cmath>

#include "config/configurations_extensions_constants.h"
#include "config/configurations_extensions_queries.h"
#include "config/constant_config_type.h"
#include "core/console.h"
#include "engine/random.h"
#include "profile/game_date_time.h"
#include "state/global_data.h"

using namespace std::chrono;

namespace ConfigurationsExtensions {

namespace {

// Works out when resources refill, what timed tasks demand and pay, and which challenges,
// tournaments and championships run on a day. The overloads that take a time do the arithmetic on
// their arguments, and the shorter ones pass in the game clock and the player's offset. Restore
// hours are compared in the player's zone and converted back to UTC, while rotation days are
// counted on the time passed in. Rotation results are pointers into the configuration in use and
// last no longer than its tables.
const Configurations& Current() {
    static const Configurations empty;
    return GlobalData::Configurations ? *GlobalData::Configurations : empty;
}

// Flooring goes to the earlier midnight even for times before 1970, so the result stays within 0
// to 23.
int HourOf(TimePoint t) {
    auto day = floor<days>(t);
    return static_cast<int>(duration_cast<hours>(t - day).count());
}

// nearbyint follows the current rounding mode; under the default one 2.5 gives 2 and 3.5 gives 4.
double RoundHalfEven(double v) { return std::nearbyint(v); }

TimePoint ClockNow() { return GameDateTime::UtcNow().ToTimePoint(); }
seconds PlayerOffset() { return seconds(GameDateTime::GMToffset().Ticks / TimeSpan::TicksPerSecond); }

}  // namespace

std::pair<TimePoint, TimePoint> GetResourceRestoreInterval(const ResourceRechargeConfig& recharge, TimePoint nowUtc,
                                                           seconds utcOffset) {
    std::vector<int> restoreHours;
    for (const auto& key : recharge.restore) restoreHours.push_back(GetConstantInt(key));
    if (restoreHours.empty()) {
        Console::Error("[ConfigurationsExtensions] resource \"" + recharge.resource + "\" has no restore hours");
        return {nowUtc, nowUtc};
    }
    // upper_bound needs ascending order, and front and back below must be the earliest and latest
    // hour, however the configuration lists them.
    std::sort(restoreHours.begin(), restoreHours.end());
    // Adding the offset makes floor cut at the player's midnight instead of UTC's; the return line
    // takes it off again.
    TimePoint local = nowUtc + utcOffset;
    TimePoint today = floor<days>(local);
    int hour = HourOf(local);

    TimePoint end;
    // upper_bound finds the first hour strictly above the current one, so at 20:15 a restore hour
    // of 20 already counts as past. With hours 8 and 20, 21:00 gives today 20:00 to tomorrow
    // 08:00, and 05:00 gives yesterday 20:00 to today 08:00.
    auto later = std::upper_bound(restoreHours.begin(), restoreHours.end(), hour);
    if (later != restoreHours.end()) end = today + hours(*later);
    else end = today + days(1) + hours(restoreHours.front());

    TimePoint start;
    if (later != restoreHours.begin()) start = today + hours(*(later - 1));
    else start = today - days(1) + hours(restoreHours.back());

    return {start - utcOffset, end - utcOffset};
}

TimePoint GetResourceCooldownTimer(const ResourceRechargeConfig& recharge, int amount, std::optional<TimePoint> timer,
                                   TimePoint nowUtc, seconds utcOffset) {
    // A missing timer, or one not after the last restore hour, gives that past hour, so the
    // resource is due already; a later timer waits for the next one. With hours 8 and 20 at 21:00,
    // a timer of 19:00 gives today 20:00 and one of 20:30 gives tomorrow 08:00.
    auto restoreRule = [&] {
        auto [start, end] = GetResourceRestoreInterval(recharge, nowUtc, utcOffset);
        return !timer || *timer <= start ? start : end;
    };
    auto missingTimer = [&] {
        Console::Error("[ConfigurationsExtensions] resource \"" + recharge.resource +
                       "\" has no timer in the profile; it is taken as due now");
        return nowUtc;
    };
    if (recharge.cooldown < 1) {
        // Tested before regen so that a full resource gets a time well in the past whatever its
        // timer says.
        if (amount >= recharge.maxAmount) return nowUtc - days(10);
        if (recharge.regen > 0) return timer ? *timer + seconds(recharge.regen) : missingTimer();
        return restoreRule();
    }
    // The cooldown counts only while something is held; at amount 0 the restore hours decide.
    // Without a timer the result lies one second further back than a full cooldown, so it is
    // already over.
    if (amount > 0) return timer ? *timer + seconds(recharge.cooldown) : nowUtc - seconds(recharge.cooldown + 1);
    return restoreRule();
}

std::pair<TimePoint, TimePoint> GetResourceRestoreInterval(const ResourceRechargeConfig& recharge) {
    return GetResourceRestoreInterval(recharge, ClockNow(), PlayerOffset());
}

TimePoint GetResourceCooldownTimer(const ResourceRechargeConfig& recharge, int amount, std::optional<TimePoint> timer) {
    return GetResourceCooldownTimer(recharge, amount, timer, ClockNow(), PlayerOffset());
}

int GetComplexity(const TimeTasksConfig& task, const std::vector<int>& activeRatings,
                  const std::vector<int>& allRatings) {
    double s = 0;
    for (int r : activeRatings) s += r;
    // With no cars at all, 20 replaces the sum and also becomes the best rating below, which keeps
    // max_element off an empty range.
    if (allRatings.empty()) s = 20;
    double m = allRatings.empty() ? s : *std::max_element(allRatings.begin(), allRatings.end());
    double lo = std::max(task.coefMin * s, m);
    double hi = task.coefMax * s;
    // The upper bound can fall below the lower one when a single car outrates the scaled sum:
    // active sum 100, coefMax 1.5 and a best rating of 400 give lo 400 and hi 150. Ordering them
    // here draws from 150 to 400.
    const double value =
        engine::Random::Range(static_cast<float>(std::min(lo, hi)), static_cast<float>(std::max(lo, hi)));
    return static_cast<int>(RoundHalfEven(value / 10) * 10);
}

int GetReward(const TimeTasksConfig& task, int activeRatingSum) {
    int maxCog = GetConstantInt(DataModel::Constants::ConstantConfigType::timeTasksAllCarsMaxCog);
    if (maxCog <= 0) {
        Console::Error("[ConfigurationsExtensions] timeTasksAllCarsMaxCog must be above 0, it is " +
                       std::to_string(maxCog) + "; the reward is 0");
        return 0;
    }
    // The clamp stops the reward at task.max once the rating sum passes maxCog.
    double t = std::clamp(static_cast<double>(activeRatingSum) / maxCog, 0.0, 1.0);
    double v = task.min + (task.max - task.min) * t;
    // The limits are strict, so exactly 100 still rounds in fives. A value of 433 uses step 50:
    // 8.66 rounds to 9 and gives 450.
    double step = v > 1000 ? 100 : v > 100 ? 50 : v > 10 ? 5 : 1;
    return static_cast<int>(RoundHalfEven(v / step) * step);
}

std::vector<std::string> GetSlots(const TimeSlotsTasksConfig& task, int activeCarCount) {
    // Rounds up: 7 active cars at 30 percent are 2.1, so 3 slots.
    int b = static_cast<int>(std::ceil(activeCarCount / 100.f * task.slotsPercent));
    int count = task.maxSlots < b ? task.maxSlots : std::max(b, 1);
    // A negative maxSlots would turn into a huge size in the cast, so the count is raised to 0
    // first.
    return std::vector<std::string>(static_cast<std::size_t>(std::max(count, 0)));
}

int GetRotationDay(TimePoint t, TimePoint nextReset, int rotationDays, const char* table) {
    year_month_day tDay{floor<days>(t)};
    year_month_day rDay{floor<days>(nextReset)};
    // With the reset at 05:00 on the 10th, 03:00 on the 10th counts as the 9th.
    if (tDay.day() == rDay.day() && HourOf(t) < HourOf(nextReset)) t -= days(1);
    if (rotationDays <= 0) {
        Console::Error(std::string("[ConfigurationsExtensions] the daily rotation of ") + table +
                       " has no records; nothing is current");
        return 0;
    }
    auto day = floor<days>(t);
    year_month_day date{day};
    int dayOfYear = static_cast<int>((day - sys_days{date.year() / January / 1}).count()) + 1;
    int k = dayOfYear % rotationDays;
    // Days run from 1 to rotationDays: with 7 days, day 15 of the year gives 1 and day 14 gives 7
    // instead of 0. Since the callers' rotationDays is a count of distinct days, a table with days
    // 1, 2 and 4 has a rotation of 3 and its day 4 never comes up.
    return k == 0 ? rotationDays : k;
}

std::vector<const ChallengeConfig*> GetChallengesAtRotation(TimePoint t, TimePoint nextReset) {
    auto result = GetRecordsAtRotation(Current().Challenge, t, nextReset, "Challenge");
    std::vector<std::pair<int, const ChallengeConfig*>> keyed;
    // The level is looked up once per challenge here, not at every comparison; equal levels keep
    // their table order.
    for (const auto* c : result) keyed.emplace_back(GetChallengeUnlockLevel(*c), c);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) result[i] = keyed[i].second;
    return result;
}

std::vector<const TournamentConfig*> GetTournamentsAtRotation(TimePoint t, TimePoint nextReset) {
    return GetRecordsAtRotation(Current().Tournament, t, nextReset, "Tournament");
}

std::vector<const ChampionshipConfig*> GetChampionshipsAtRotation(TimePoint t, TimePoint nextChampionshipReset) {
    const auto& table = Current().Championship;
    bool everyDay = std::any_of(table.begin(), table.end(), [](const ChampionshipConfig& c) { return c.day < 1; });
    // Leaving early on an empty table also avoids the error entry GetRotationDay would log. One
    // record with a day below 1 switches the rotation off for the whole table.
    if (table.empty() || everyDay) {
        std::vector<const ChampionshipConfig*> all;
        for (const auto& c : table) all.push_back(&c);
        return all;
    }
    return GetRecordsAtRotation(table, t, nextChampionshipReset, "Championship");
}

std::vector<const ChallengeConfig*> GetChallengesAtDeltaDay(int days) {
    // The parameter hides the duration type of the same name, hence the full std::chrono::days.
    return GetChallengesAtRotation(ClockNow() + std::chrono::days(days), GameDateTime::GetNextDayResetTime().ToTimePoint());
}

std::vector<const TournamentConfig*> GetTournamentsAtDeltaDay(int days) {
    return GetTournamentsAtRotation(ClockNow() + std::chrono::days(days), GameDateTime::GetNextDayResetTime().ToTimePoint());
}

std::vector<const TournamentConfig*> GetCurrentTournaments() { return GetTournamentsAtDeltaDay(0); }

std::vector<const ChampionshipConfig*> GetCurrentChampionships() {
    return GetChampionshipsAtRotation(ClockNow(), GameDateTime::GetNextDayChampionshipResetTime().ToTimePoint());
}

}  // namespace ConfigurationsExtensions
