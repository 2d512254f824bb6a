/** @file user_shedulled_updates_manager.cpp Regeneration, daily renewals, season and event checks, and the resource change handler. */
#include "career/user_shedulled_updates_manager.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "career/series_utils.h"
#include "career/user_profile_extensions_validate.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/configurations_extensions_constants.h"
#include "config/configurations_extensions_queries.h"
#include "config/configurations_extensions_schedule.h"
#include "config/resource_constants.h"
#include "config/text_parse.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "economy/data_model_utils_market.h"
#include "garage/rules/configurations_extensions_ratings.h"
#include "profile/data_model_utils_cards.h"
#include "profile/data_model_utils_seasons.h"
#include "profile/first_time_prizes.h"
#include "profile/game_date_time.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/serialize_extensions.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_progress.h"
#include "profile/user_profile_extensions_resources.h"
#include "profile/user_profile_extensions_save.h"
#include "services/dev_to_dev_manager.h"
#include "services/log_app_basic_event.h"
#include "state/global_data.h"

namespace {

// The source given for each grant made here. It is neither "iap" nor "market", the two sources
// OnProfileResourceChanged treats as purchases.
constexpr const char* kSource = "regeneration";
constexpr TimeSpan kSecond = TimeSpan::FromSeconds(1);
constexpr TimeSpan kDay{TimeSpan::TicksPerDay};

// Null until a configuration is loaded, hence the checks in the callers. The raw pointer does not
// keep the configuration alive.
const Configurations* Config() { return GlobalData::Configurations.get(); }

void Save() { EventManager::DispatchEvent("SAVE_GAME"); }

bool HasRestoreHours(const ResourceRechargeConfig& r) { return !r.restore.empty() && !r.restore.front().empty(); }

// Returns a pointer into the timer map, or null if the resource has no timer. Erasing that entry
// leaves the pointer dangling, so look it up again after any call that can change resources.
DateTime* TimerOf(DataModel::ProfileData& p, const std::string& id) {
    auto it = p.ResourcesTimers.find(id);
    return it == p.ResourcesTimers.end() ? nullptr : &it->second;
}

// Keeps fractions of a second, and is negative when "to" lies before "from".
double SecondsBetween(DateTime from, DateTime to) {
    return static_cast<double>((to - from).Ticks) / TimeSpan::TicksPerSecond;
}

DateTime FromTimePoint(std::chrono::system_clock::time_point t) {
    return DateTime(DateTime::FromTimePoint(t).Ticks, DateTimeKind::Utc);
}

// The effective maximum under the fuel rule: fuel refills only once it has run out.
int EffectiveMax(const DataModel::ProfileData& p, const ResourceRechargeConfig& r, int amount) {
    // For fuel with a maximum of 5: at 3 with the flag off the result is 0, so callers see it as
    // already full. At 0, or with the flag on, the result is 5 and refilling goes on until the
    // top.
    if (r.resource != DataModel::Constants::ResourceIdConstants::FUEL) return r.maxAmount;
    return p.IsRegenFuel || amount < 1 ? r.maxAmount : 0;
}

}  // namespace

void UserShedulledUpdatesManager::Awake() {
    Singleton::Awake();
    EventManager::AddEventListener(ProfileResourcesChangedEvent::ID,
                                   Events::EventHandler::Bind(this, &UserShedulledUpdatesManager::OnProfileResourceChanged));
    EventManager::AddEventListener("NEW_DAY_STARTED",
                                   Events::EventHandler::Bind(this, &UserShedulledUpdatesManager::OnNewDayStarted));
}

// Each removal must name the same event and handler as its registration in Awake, or the listener
// would stay behind and be called on a destroyed object.
void UserShedulledUpdatesManager::OnDestroy() {
    EventManager::RemoveEventListener(ProfileResourcesChangedEvent::ID,
                                      Events::EventHandler::Bind(this, &UserShedulledUpdatesManager::OnProfileResourceChanged));
    EventManager::RemoveEventListener("NEW_DAY_STARTED",
                                      Events::EventHandler::Bind(this, &UserShedulledUpdatesManager::OnNewDayStarted));
    Singleton::OnDestroy();
}

// Clearing updating_ matters as much as clearing the timers: RunDueSteps has already taken the due
// steps out of the list and checks this flag before each one.
void UserShedulledUpdatesManager::StopUpdating() {
    timers_.clear();
    updating_ = false;
}

// Keeps at most one timer per step, the new one replacing the old. A time that is not in the
// future arms nothing, so a step that re-arms itself with a past time cannot run again and again.
void UserShedulledUpdatesManager::ArmAt(DateTime utc, Step step) {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [step](const Timer& t) { return t.step == step; }),
                  timers_.end());
    if (utc > GameDateTime::UtcNow()) timers_.push_back({utc, step});
}

void UserShedulledUpdatesManager::StartUpdating() {
    StopUpdating();
    auto* user = GlobalData::UserProfile.get();
    if (!user || !user->UserProfileData || !Config()) {
        Console::Error("[UserShedulledUpdatesManager] no profile or configuration to update");
        return;
    }
    // Comes before everything that reads the profile, because a wipe in here replaces
    // UserProfileData.
    UserProfileExtensions::Validate(*user);
    // A one-time prize whose dialog never paid it (the game closed on the result dialogs) is paid now.
    if (!FirstTimePrizes::PayPending(*user).empty()) EventManager::DispatchEvent("SAVE_GAME");
    // Creates the missing timers first; RegenResourcesEachSecond passes over any resource that has
    // none.
    RegenResourcesFirstTime();
    updating_ = true;
    lastSecond_ = lastSeen_ = GameDateTime::UtcNow();
    RegenResourcesEachSecond();
    RefreshLeague();
    RefreshLeague();
    RestartTimeSlotsTasks();
    RestartTimeTasks();
    ValidateAchievements();
    RefreshMarket();
    RefreshSeasonRankings();
    RefreshLuckyChips();
    CheckAdvertisement();
    SeriesUtils::Validate();

    auto& offers = user->UserProfileData->Bank.SpecialOffers;
    const auto& table = Config()->Offers;
    // Walks backwards so that erasing needs no extra step. With offers A, B, C and B gone from the
    // table, erase returns the new place of C, and the next decrement lands on A.
    for (auto it = offers.end(); it != offers.begin();) {
        --it;
        const int id = it->Id;
        if (std::none_of(table.begin(), table.end(), [id](const auto& o) { return o.id == id; })) it = offers.erase(it);
    }
    ArmAt(GameDateTime::GetNextDayResetTime(), &UserShedulledUpdatesManager::DispatchNewDayEvent);
}

void UserShedulledUpdatesManager::Update() {
    if (!updating_) return;
    if (!GlobalData::Profile() || !Config()) return;
    const DateTime now = GameDateTime::UtcNow();
    if (now < lastSeen_) {
        // Every step holds its last instant, so nothing is granted twice; the seconds resume
        // from the new now.
        Console::Warning("[UserShedulledUpdatesManager] the game clock went back " +
                         std::to_string(SecondsBetween(now, lastSeen_)) + " s");
        lastSecond_ = now;
    }
    lastSeen_ = now;
    // lastSecond_ jumps to now instead of advancing by one second, so a pause of five seconds
    // causes one tick, not five. Nothing is lost, since regeneration and league cups are worked
    // out from their stored times and not from the number of ticks.
    if (now - lastSecond_ >= kSecond) {
        lastSecond_ = now;
        RegenResourcesEachSecond();
        RefreshLeague();
    }
    RunDueSteps();
}

// Due timers are removed and collected before any step runs, because steps call ArmAt, which
// changes timers_ and would invalidate the iterator. A step may also stop the updates, which drops
// the rest of the collected ones.
void UserShedulledUpdatesManager::RunDueSteps() {
    const DateTime now = GameDateTime::UtcNow();
    std::vector<Step> due;
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (it->due <= now) {
            due.push_back(it->step);
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    for (Step step : due) {
        if (!updating_) return;
        (this->*step)();
    }
}

void UserShedulledUpdatesManager::RegenResourcesFirstTime() {
    auto* user = GlobalData::UserProfile.get();
    auto* p = GlobalData::Profile();
    if (!p || !Config()) return;
    bool changed = false;
    const DateTime now = GameDateTime::UtcNow();
    for (const auto& r : Config()->ResourcesRecharge) {
        if (r.regen > 0 && !TimerOf(*p, r.resource)) {
            // A first-time restore fills the resource to its maximum. No timer is set in this
            // branch, since a full resource needs none; otherwise regeneration starts counting
            // from now.
            if (r.firstTimeRestore) {
                const int a = p->GetResource(r.resource);
                if (a < r.maxAmount) UserProfileExtensions::AddResource(*user, r.resource, r.maxAmount - a, kSource, "na");
            } else {
                p->ResourcesTimers[r.resource] = now;
            }
            changed = true;
        }
        if (HasRestoreHours(r)) {
            // Back-dates the timer by a year, long before the last restore hour, so the call below
            // treats the resource as due and fills it now.
            if (!TimerOf(*p, r.resource)) p->ResourcesTimers[r.resource] = now - TimeSpan{365 * TimeSpan::TicksPerDay};
            TryRestoreResource(r);
        }
    }
    if (changed) Save();
}

void UserShedulledUpdatesManager::RegenResourcesEachSecond() {
    auto* p = GlobalData::Profile();
    if (!p || !Config()) return;
    for (const auto& r : Config()->ResourcesRecharge)
        if (r.regen > 0 && TimerOf(*p, r.resource)) TryRegenResource(r);
}

// Grants the whole units earned since the timer and moves the timer on by the time they took.
// Nothing happens at the maximum, without a timer, or when the clock is behind the timer, as the
// elapsed time is then negative.
void UserShedulledUpdatesManager::TryRegenResource(const ResourceRechargeConfig& r) {
    auto* user = GlobalData::UserProfile.get();
    auto* p = GlobalData::Profile();
    if (!p || r.regen <= 0) return;
    const int a = p->GetResource(r.resource);
    const DateTime now = GameDateTime::UtcNow();
    int max = r.maxAmount;
    if (r.resource == DataModel::Constants::ResourceIdConstants::FUEL) {
        max = EffectiveMax(*p, r, a);
        // Fuel has just run out, so the refill begins here. The timer restarts at now, which keeps
        // time that passed while some fuel was left from counting.
        if (a == 0 && !p->IsRegenFuel) {
            p->IsRegenFuel = true;
            p->ResourcesTimers[r.resource] = now;
        } else if (a >= max) {
            p->IsRegenFuel = false;
        }
    }
    if (a >= max) return;
    const DateTime* timer = TimerOf(*p, r.resource);
    if (!timer) return;
    const double elapsed = SecondsBetween(*timer, now);
    // Enough time has passed to close the whole gap: with 600 s per unit, a maximum of 5 and an
    // amount of 2, that is 1800 s. Granting just the gap keeps a long absence from overshooting,
    // and the wide type keeps the product from overflowing.
    if (elapsed >= static_cast<double>(static_cast<long long>(r.regen) * (max - a))) {
        UserProfileExtensions::AddResource(*user, r.resource, max - a, kSource, "na");
        // Full fuel loses its timer at once, so the flag is cleared here: it would otherwise
        // outlive the refill and let fuel regenerate from any amount.
        if (r.resource == DataModel::Constants::ResourceIdConstants::FUEL) p->IsRegenFuel = false;
        return;
    }
    // With 600 s per unit and 1500 s elapsed this gives 2 units. The timer then moves on by 1200
    // s, and the remaining 300 s count towards the next unit.
    const int units = static_cast<int>(std::floor(static_cast<float>(elapsed) / static_cast<float>(r.regen)));
    if (units < 1) return;
    UserProfileExtensions::AddResource(*user, r.resource, units, kSource, "na");
    // The timer is looked up again because the grant can lead to OnProfileResourceChanged, which
    // erases the entry of a full resource.
    if (DateTime* t = TimerOf(*p, r.resource))
        *t = *t + TimeSpan::FromSeconds(static_cast<std::int64_t>(units) * r.regen);
}

// Fills a resource to its maximum once per restore interval. The timer holds the last restore, and
// a timer at or after the latest restore time ends the call.
void UserShedulledUpdatesManager::TryRestoreResource(const ResourceRechargeConfig& r) {
    auto* user = GlobalData::UserProfile.get();
    auto* p = GlobalData::Profile();
    if (!p || !HasRestoreHours(r)) return;
    const int a = p->GetResource(r.resource);
    // Worked out before the flag changes below. Fuel above 0 with the flag off gets a maximum of
    // 0, so it receives nothing at the restore hour.
    const int max = EffectiveMax(*p, r, a);
    if (r.resource == DataModel::Constants::ResourceIdConstants::FUEL) {
        if (a == 0) p->IsRegenFuel = true;
        else if (a >= max) p->IsRegenFuel = false;
    }
    const DateTime now = GameDateTime::UtcNow();
    const auto offset = std::chrono::seconds(GameDateTime::GMToffset().Ticks / TimeSpan::TicksPerSecond);
    const auto [last, next] = ConfigurationsExtensions::GetResourceRestoreInterval(r, now.ToTimePoint(), offset);
    (void)next;
    const DateTime* timer = TimerOf(*p, r.resource);
    // A resource that lost its timer counts as never restored.
    if (timer && *timer >= FromTimePoint(last)) return;
    if (a < max) UserProfileExtensions::AddResource(*user, r.resource, max - a, kSource, "na");
    // Written even if nothing was added, so the interval counts as used. With a cooldown below 1
    // and a restore at 08:00, a full resource seen at 09:00 is stamped 09:00 and not filled again
    // before the next restore time. It follows the grant because the change handler can erase this
    // entry.
    p->ResourcesTimers[r.resource] = r.cooldown < 1 ? now : now - TimeSpan::FromSeconds(r.cooldown);
}

// Refills league cups by C for every T minutes passed, up to M. A T of 0 or less is refused, as it
// is the divisor below.
void UserShedulledUpdatesManager::RefreshLeague() {
    auto* p = GlobalData::Profile();
    if (!p) return;
    const int T = ConfigurationsExtensions::GetConstantInt("raceLeagueCupsRecoveryTime");
    const int M = ConfigurationsExtensions::GetConstantInt("raceLeagueCupsMaxAmount");
    const int C = ConfigurationsExtensions::GetConstantInt("raceLeagueCupsRecoveryCount");
    if (T <= 0) {
        Console::Error("[UserShedulledUpdatesManager] \"raceLeagueCupsRecoveryTime\" is " + std::to_string(T) +
                       ": no league cups refill");
        return;
    }
    // A negative count means the cups were not set up yet, and the player starts with a full set.
    if (p->raceLeagueCupsValue < 0) p->raceLeagueCupsValue = M;
    const DateTime now = GameDateTime::UtcNow();
    const double minutes = SecondsBetween(p->raceLeagueCupsLastRefreshTime, now) / 60.0;
    // Counts whole periods only. With T = 30, C = 2 and 95 minutes passed, k is 3 and the gain 6;
    // the refresh time moves on by 90 minutes and the last 5 stay to the player's credit. The long
    // long type holds the gain after a very long absence, before the cap brings it back into int
    // range.
    const auto k = static_cast<long long>(std::trunc(minutes / T));
    const long long gain = static_cast<long long>(C) * k;
    if (gain >= 1) {
        p->raceLeagueCupsValue = static_cast<int>(std::min<long long>(p->raceLeagueCupsValue + gain, M));
        p->raceLeagueCupsLastRefreshTime =
            p->raceLeagueCupsLastRefreshTime + TimeSpan{k * T * TimeSpan::TicksPerMinute};
    }
    // While the cups are full the refresh time follows the clock, so the wait for the next cup
    // begins when one is spent and no time is stored up. A count above M is cut back to M.
    if (p->raceLeagueCupsValue >= M) {
        p->raceLeagueCupsValue = M;
        p->raceLeagueCupsLastRefreshTime = now;
    }
}

// Brings the saved slot tasks in line with the TimeSlotsTasks table: adds missing rows, renews
// idle ones after a day reset and drops those without a row. It arms itself for the next reset.
void UserShedulledUpdatesManager::RestartTimeSlotsTasks() {
    auto* user = GlobalData::UserProfile.get();
    auto* p = GlobalData::Profile();
    if (!p || !Config()) return;
    const DateTime now = GameDateTime::UtcNow();
    const DateTime reset = GameDateTime::GetLastDayResetTime();
    bool changed = false;
    const auto& table = Config()->TimeSlotsTasks;
    for (const auto& record : table) {
        auto task = std::find_if(p->TimeSlotsTasks.begin(), p->TimeSlotsTasks.end(),
                                 [&](const auto& t) { return t.Id == record.id; });
        if (task == p->TimeSlotsTasks.end()) {
            DataModel::TimeSlotsTasksData fresh;
            fresh.Id = record.id;
            fresh.Updated = now;
            fresh.Cars = ConfigurationsExtensions::GetSlots(record, *user);
            p->TimeSlotsTasks.push_back(fresh);
            changed = true;
        } else if (task->Updated < reset && task->Cars && !task->Cars->empty() && task->Cars->front().empty()) {
            // Reached for a task last renewed before the latest reset whose first slot is still
            // empty. A task with an entry in its first slot keeps its slots across the reset.
            task->IsConsumed = false;
            task->Updated = now;
            task->Cars = ConfigurationsExtensions::GetSlots(record, *user);
            changed = true;
        } else if (!task->Cars || task->Cars->empty()) {
            // Fills in missing slots without setting changed, so this case alone requests no save.
            task->Cars = ConfigurationsExtensions::GetSlots(record, *user);
        }
    }
    auto& tasks = p->TimeSlotsTasks;
    const auto before = tasks.size();
    tasks.erase(std::remove_if(tasks.begin(), tasks.end(),
                               [&](const auto& t) {
                                   if (std::any_of(table.begin(), table.end(), [&](const auto& r) { return t.Id == r.id; }))
                                       return false;
                                   Console::Warning("[UserShedulledUpdatesManager] the time-slot task " +
                                                    SerializeExtensions::Serialize(t) +
                                                    " names no TimeSlotsTasks row: it is dropped");
                                   return true;
                               }),
                tasks.end());
    // The size comparison catches dropped tasks, which do not set changed.
    if (changed || tasks.size() != before) Save();
    ArmAt(GameDateTime::GetNextDayResetTime(), &UserShedulledUpdatesManager::RestartTimeSlotsTasks);
}

// Works like RestartTimeSlotsTasks, but matches a task to its row by resource instead of by id.
void UserShedulledUpdatesManager::RestartTimeTasks() {
    auto* p = GlobalData::Profile();
    if (!p || !Config()) return;
    const DateTime now = GameDateTime::UtcNow();
    const DateTime reset = GameDateTime::GetLastDayResetTime();
    bool changed = false;
    const auto& table = Config()->TimeTasks;
    for (const auto& record : table) {
        auto task = std::find_if(p->TimeTasks.begin(), p->TimeTasks.end(),
                                 [&](const auto& t) { return t.ResourceId == record.resource; });
        if (task == p->TimeTasks.end()) {
            DataModel::TimeTasksData fresh;
            fresh.ResourceId = record.resource;
            fresh.Updated = now;
            fresh.RequiredCog = ConfigurationsExtensions::GetComplexity(record);
            fresh.Reward = ConfigurationsExtensions::GetReward(record);
            p->TimeTasks.push_back(fresh);
            changed = true;
        } else if (task->Updated < reset && task->Cars.empty()) {
            // Renewal needs both a passed reset and an empty car list. A task with cars assigned
            // keeps its requirement and reward, even over several days.
            task->IsConsumed = false;
            task->Updated = now;
            task->RequiredCog = ConfigurationsExtensions::GetComplexity(record);
            task->Reward = ConfigurationsExtensions::GetReward(record);
            changed = true;
        }
    }
    auto& tasks = p->TimeTasks;
    const auto before = tasks.size();
    tasks.erase(std::remove_if(tasks.begin(), tasks.end(),
                               [&](const auto& t) {
                                   if (std::any_of(table.begin(), table.end(),
                                                   [&](const auto& r) { return t.ResourceId == r.resource; }))
                                       return false;
                                   Console::Warning("[UserShedulledUpdatesManager] the time task " +
                                                    SerializeExtensions::Serialize(t) +
                                                    " names no TimeTasks row by its ResourceId: it is dropped");
                                   return true;
                               }),
                tasks.end());
    if (changed || tasks.size() != before) Save();
    ArmAt(GameDateTime::GetNextDayResetTime(), &UserShedulledUpdatesManager::RestartTimeTasks);
}

// Adds an entry for each configured achievement the profile lacks. Existing entries and their
// progress stay as they are, and entries no longer in the table are not removed.
void UserShedulledUpdatesManager::ValidateAchievements() {
    auto* p = GlobalData::Profile();
    if (!p || !Config()) return;
    bool added = false;
    for (const auto& record : Config()->Achievements) {
        if (std::any_of(p->Achievements.begin(), p->Achievements.end(), [&](const auto& a) { return a.Id == record.id; }))
            continue;
        DataModel::AchievementItem item;
        item.Id = record.id;
        p->Achievements.push_back(item);
        added = true;
    }
    if (!added) return;
    Save();
    EventManager::DispatchEvent("ACHIEVEMENTS_UPDATED");
}

void UserShedulledUpdatesManager::RefreshMarket() {
    auto* p = GlobalData::Profile();
    if (!p) return;
    const DateTime local = GameDateTime::NowTimeZone();
    // Taking off the remainder of a day in ticks leaves midnight of the game's time zone. The
    // refresh hour is added in that zone and the sum is then converted to UTC.
    const DateTime midnight(local.Ticks - local.Ticks % TimeSpan::TicksPerDay, DateTimeKind::Unspecified);
    DateTime hour = GameDateTime::TimeZoneToUtc(
        midnight + TimeSpan::FromHours(ConfigurationsExtensions::GetConstantInt("market_lc_refresh_time")));
    // Before today's refresh hour the latest refresh was yesterday's. With an hour of 6 and a
    // local time of 04:00, the limit is 06:00 yesterday: a market updated at 05:00 that day is
    // reset, one updated at 07:00 is kept.
    if (GameDateTime::UtcNow() < hour) hour = hour - kDay;
    if (p->LeagueMarket.Updated < hour || p->LeagueMarket.Items.empty()) DataModelUtils::Reset(p->LeagueMarket);
    ArmAt(GameDateTime::GetNextDayResetTime(), &UserShedulledUpdatesManager::RefreshMarket);
}

void UserShedulledUpdatesManager::RefreshSeasonRankings() {
    auto* p = GlobalData::Profile();
    if (!p) return;
    const int n = DataModelUtils::GetSeasonNumber(GameDateTime::UtcNow());
    // Tests for a different number, not a higher one, so the stored season also follows a clock
    // that was set back.
    if (n != p->SeasonRecords.LastUpdated) {
        p->SeasonRecords.LastUpdated = n;
        Save();
        EventManager::DispatchEvent("UPDATE_SEASON_OR_CHAMPIONSHIP");
    }
    // The extra second puts the next check past the season's end, so that it reads the number of
    // the new season.
    ArmAt(GameDateTime::GetSeasonEndTime(false) + kSecond, &UserShedulledUpdatesManager::RefreshSeasonRankings);
}

// Clears the lucky chips progress on the first check after a day reset; later checks on the same
// day leave it alone.
void UserShedulledUpdatesManager::RefreshLuckyChips() {
    auto* p = GlobalData::Profile();
    if (!p) return;
    if (p->EventLuckyChipsLastDate < GameDateTime::GetLastDayResetTime()) {
        p->EventLuckyChipsLastDate = GameDateTime::UtcNow();
        p->EventLuckyChipsProgress.clear();
        Save();
    }
    ArmAt(GameDateTime::GetNextDayResetTime(), &UserShedulledUpdatesManager::RefreshLuckyChips);
}

// Arms no timer of its own: it runs from StartUpdating and again through OnNewDayStarted.
void UserShedulledUpdatesManager::CheckAdvertisement() {
    auto* p = GlobalData::Profile();
    if (!p) return;
    if (p->RewardedAdsUpdated.ToUniversalTime() < GameDateTime::GetLastDayResetTime()) {
        p->RewardedAdsTimesDay = 0;
        p->AdsQuestCounter = 0;
        p->DailyAdImpressionsCounter = 0;
        p->AdsReplacedCrateMissionCounter = 0;
        p->AdsDoubleRewardLeaguePointCounter = 0;
    }
    // Held at its latest instant: a clock set back must not make today's counters look stale
    // again once it catches up.
    p->RewardedAdsUpdated = std::max(p->RewardedAdsUpdated.ToUniversalTime(), GameDateTime::UtcNow());
    Save();
}

// The event goes out before the timer is armed again, because a listener may call StopUpdating and
// a stopped manager must not keep a timer.
void UserShedulledUpdatesManager::DispatchNewDayEvent() {
    EventManager::DispatchEvent("NEW_DAY_STARTED");
    // Every reset of a session that stays open gets its new day.
    if (updating_) ArmAt(GameDateTime::GetNextDayResetTime(), &UserShedulledUpdatesManager::DispatchNewDayEvent);
}

void UserShedulledUpdatesManager::OnNewDayStarted(Events::Event&) {
    auto* user = GlobalData::UserProfile.get();
    if (!user || !user->UserProfileData || !Config()) return;
    for (const auto& r : Config()->ResourcesRecharge)
        if (HasRestoreHours(r)) TryRestoreResource(r);
    SeriesUtils::ResetSeriesDonutsLastID();
    // Can replace UserProfileData by a wipe. That is why CheckAdvertisement fetches the profile
    // anew instead of receiving a pointer from here.
    UserProfileExtensions::Validate(*user);
    CheckAdvertisement();
}

// Reacts to a change of one resource: its timer, rank flags, special offers, statistics, and quest
// and achievement progress. The cast below relies on this handler being registered for
// ProfileResourcesChangedEvent::ID alone.
void UserShedulledUpdatesManager::OnProfileResourceChanged(Events::Event& e) {
    using namespace DataModel::Constants;
    auto* user = GlobalData::UserProfile.get();
    auto* p = GlobalData::Profile();
    const auto* config = Config();
    if (!p || !config) return;
    const auto& change = static_cast<ProfileResourcesChangedEvent&>(e);
    // Copies: the event object is refilled by any change made below.
    const std::string id = change.ResourceId();
    const int previous = change.Previous();
    const int current = change.Current();
    const std::string source = change.Source();
    const std::string arg = change.ResourceArg();
    const DateTime now = GameDateTime::UtcNow();

    for (const auto& r : config->ResourcesRecharge) {
        if (r.resource != id) continue;
        if (r.regen > 0) {
            // Leaving the maximum erases the timer and the next line starts a new one, so
            // regeneration counts from the moment of spending. With a maximum of 5, going from 5
            // to 4 restarts it, 4 to 3 keeps it running, and 4 to 5 removes it.
            if (previous >= r.maxAmount || current >= r.maxAmount) p->ResourcesTimers.erase(id);
            if (current < r.maxAmount && !TimerOf(*p, id)) p->ResourcesTimers[id] = now;
        } else if (current < previous && r.cooldown >= 1) {
            // Without regeneration the timer records the latest decrease, and does so only for
            // resources with a cooldown.
            p->ResourcesTimers[id] = now;
        }
        break;
    }

    if (id == ResourceIdConstants::CHAMPIONSHIP_POINTS && previous != current) user->UpdateChampPointsRank = true;

    for (const auto& offer : config->Offers) {
        if (offer.active < 1 || offer.condition.size() < 3 || offer.condition[0] != id) continue;
        auto& held = p->Bank.SpecialOffers;
        // An offer already held is skipped, so a balance that crosses the threshold repeatedly
        // adds it once.
        if (std::any_of(held.begin(), held.end(), [&](const auto& o) { return o.Id == offer.id; })) continue;
        const auto threshold = ConfigText::ParseInt(offer.condition[2]);
        if (!threshold) continue;
        const std::string& op = offer.condition[1];
        if ((op == ">" && current > *threshold) || (op == "<" && current < *threshold)) {
            held.push_back(DataModelUtils::CreateSpecialOfferData(offer));
            EventManager::DispatchEvent("SPECIAL_OFFER_UPDATED");
        }
    }

    if (previous != current) {
        if (id == ResourceIdConstants::LEAGUE_RATING_POINTS) user->UpdateLeaguePRank = true;
        if (id == ResourceIdConstants::PVP_POINTS) user->UpdatePvpRank = true;
    }

    const auto record = config->Resources_dic.find(id);
    const ResourceConfig* resource = record == config->Resources_dic.end() ? nullptr : record->second;
    const int delta = current - previous;
    const bool purchased = source == "iap" || source == "market";
    if (delta < 0) {
        if (id == ResourceIdConstants::GOLD || id == ResourceIdConstants::KEY_FOR_CRATE) {
            // The amount is logged with its sign: gold going from 100 to 70 is reported as -30.
            LogAppBasicEvent event(id == ResourceIdConstants::GOLD ? LogAppEventType::GoldUse : LogAppEventType::KeyUse,
                                   std::nullopt, {}, {{"Resource", arg}, {"Amount", delta}});
            EventManager::DispatchEvent(event);
        }
    } else if (delta > 0) {
        if (id == ResourceIdConstants::GOLD || id == ResourceIdConstants::KEY_FOR_CRATE) {
            LogAppBasicEvent event(id == ResourceIdConstants::GOLD ? LogAppEventType::GoldClaim : LogAppEventType::KeyClaim,
                                   std::nullopt, {}, {{"Source", source}, {"Amount", delta}});
            EventManager::DispatchEvent(event);
            DevToDevManager::CurrencyAccrual(delta, id, purchased ? AccrualType::Purchased : AccrualType::Earned);
        } else if (id == ResourceIdConstants::SILVER) {
            DevToDevManager::CurrencyAccrual(delta, id, purchased ? AccrualType::Purchased : AccrualType::Earned);
        } else if (id == ResourceIdConstants::EXPERIENCE) {
            // Sums up, so several gains in a row are all kept.
            user->NewPlayerExperience += delta;
            EventManager::DispatchEvent("PLAYER_EXP_UPDATED");
        } else if (id != ResourceIdConstants::FUEL && resource && resource->type == "blueprint" &&
                   !p->FirstBlueprintsPrice.count(id)) {
            // Remembers how the first blueprint of this kind was obtained; the count check above
            // keeps later gains from overwriting it. A source of "market" is stored as "gold", and
            // anything other than "iap" or "market" as "free".
            p->FirstBlueprintsPrice[id] = source == "iap" ? "iap" : source == "market" ? "gold" : "free";
        }
    }

    // Everything below depends on the configured type, so an id without a record stops here. The
    // timer, offer and rank handling above has already run for it.
    if (!resource) return;
    const std::string& type = resource->type;
    if (type == "ucard") {
        auto& cards = p->CarUpgradeCards;
        // The card entry is created on any change, even a decrease, while the quest progress below
        // needs a gain.
        if (std::none_of(cards.begin(), cards.end(), [&](const auto& c) { return c.Id == id; })) {
            DataModel::CarCardData card;
            card.Id = id;
            cards.push_back(card);
        }
        if (delta > 0) {
            // One gain is reported twice, by rarity and by brand, so quests of either kind
            // advance. A card without a configuration reports an empty brand.
            UserProfileExtensions::UpdateQuestDeltaProgress(*p, "collect", {type, resource->rarity}, static_cast<float>(delta));
            const auto* card = DataModelUtils::GetCardConfig(id);
            UserProfileExtensions::UpdateQuestDeltaProgress(*p, "collect", {type, card ? card->brand : std::string()},
                                                            static_cast<float>(delta));
        }
    } else if (type == "blueprint") {
        if (delta > 0)
            UserProfileExtensions::UpdateQuestDeltaProgress(*p, "collect", {type, resource->rarity}, static_cast<float>(delta));
    } else if (type == "experience" || type == "currency") {
        // These quests are matched by the resource's id, not by its type and rarity as for cards
        // and blueprints.
        if (delta > 0) UserProfileExtensions::UpdateQuestDeltaProgress(*p, "collect", {id}, static_cast<float>(delta));
    }

    if (id == ResourceIdConstants::EXPERIENCE) {
        // The level comes from the new total, not from the gain, and counts as 0 when no level is
        // found. This runs on a decrease too, whereas the rank flag below needs a gain.
        const auto* level = ConfigurationsExtensions::GetLevelCurrent(current);
        UserProfileExtensions::UpdateAchievementsFinalProgress(*p, MissionsIdsConstants::XP_LEVEL,
                                                               level ? static_cast<float>(level->index) : 0.0f);
        if (delta > 0) user->UpdateExpRank = true;
    }
}
