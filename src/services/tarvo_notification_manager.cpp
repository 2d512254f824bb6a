/** @file tarvo_notification_manager.cpp When each channel's moment comes, and its texts. */
#include "services/tarvo_notification_manager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include "config/configurations.h"
#include "core/console.h"
#include "profile/game_date_time.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "services/notification_manager.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

namespace {

using Channel = TarvoNotificationManager::NotificationChannelEnum;
using Quillmere::Tarvo::Notifications::NotificationIcon;
using Quillmere::Tarvo::Notifications::NotificationParams;
namespace NotificationManager = Quillmere::Tarvo::Notifications::NotificationManager;

// Works out how long each notification channel has to wait and hands the result to the platform's
// notification service. CheckAllNotifications reads the loaded profile, the configuration and the
// game clock and returns the delays, with helpers here for the crate, market and cup channels.
// SendAll passes each delay to Send, which has GetParams fill in the localized texts and icons.
// IsInitialized guards SendAll and CancelAll, while Send itself does not check it.
std::optional<double> Constant(std::string_view key) {
    const auto& config = GlobalData::Configurations;
    if (!config) return std::nullopt;
    const auto found = config->Constants_dic.find(key);
    if (found == config->Constants_dic.end()) return std::nullopt;
    double value = 0;
    const std::string& text = found->second;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12.5" is read, while "12h" stops at the "h" and counts as
    // no constant.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

TimeSpan Seconds(double seconds) { return TimeSpan{static_cast<std::int64_t>(seconds * TimeSpan::TicksPerSecond)}; }

// The result divides the unlock time, so 1 leaves it unchanged and a row value of 2 halves it. It
// stays 1 without a configuration, a booster check, an active booster or a matching row.
double CrateTimeBooster() {
    const auto& config = GlobalData::Configurations;
    if (!config || !TarvoNotificationManager::IsBoosterActive || !TarvoNotificationManager::IsBoosterActive("booster_crate_time"))
        return 1;
    for (const auto& row : config->Boosters)
        if (row.id == "booster_crate_time") return row.value > 0 ? row.value : 1;  // no division by 0 or below
    return 1;
}

// The first slot that is unlocking but not yet open decides the result. If its crate id is missing
// or not in the configuration, later slots are not tried.
std::optional<TarvoNotificationManager::ChannelDelay> CrateOpened(const DataModel::ProfileData& profile, DateTime now) {
    for (const auto& slot : profile.CrateSlots) {
        if (!slot.IsProcess || slot.IsOpen()) continue;
        const auto& config = GlobalData::Configurations;
        if (!config || !slot.Id) return std::nullopt;
        for (const auto& crate : config->LeagueCrates) {
            if (crate.id != *slot.Id) continue;
            // The boosted time is cut to whole seconds. With 3600 seconds, a booster of 2 and 600
            // seconds already passed, 1800 - 600 leaves a delay of 1200 seconds. A start time
            // later than `now` counts as no time passed, so the delay cannot exceed the full
            // unlock time.
            const auto unlock = static_cast<std::int64_t>(crate.timeToUnlock / CrateTimeBooster());
                    // Saved start times are UTC whatever kind the save gave them.
            const TimeSpan delay = TimeSpan::FromSeconds(unlock) - std::max(TimeSpan{}, now - slot.StartTime);
            return TarvoNotificationManager::ChannelDelay{Channel::CrateOpened, delay, LocalizationManager::Get(crate.name)};
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// The constant is an hour of the day in the game's time zone. With 6, a local time of 04:00 gives
// a delay of 2 hours and 08:00 gives 22 hours.
std::optional<TimeSpan> MarketFreeItem(DateTime now) {
    const auto hours = Constant("market_lc_refresh_time");
    if (!hours) return std::nullopt;
    const DateTime local = GameDateTime::UtcToTimeZone(now);
    // Cutting the ticks past the last full day gives local midnight. This has to happen before the
    // conversion back to UTC, or the day would begin at UTC midnight instead.
    const DateTime today{local.Ticks - local.Ticks % TimeSpan::TicksPerDay, local.Kind};
    DateTime moment = GameDateTime::TimeZoneToUtc(today + Seconds(*hours * 3600));
    // Steps back to the latest refresh that has already come, so that adding one day below gives
    // the next one. Exactly at the refresh, the delay is a full day.
    if (now < moment) moment = moment - TimeSpan{TimeSpan::TicksPerDay};
    return moment + TimeSpan{TimeSpan::TicksPerDay} - now;
}

std::optional<TimeSpan> RaceLeagueCup(const DataModel::ProfileData& profile, DateTime now) {
    const auto max = Constant("raceLeagueCupsMaxAmount");
    const auto count = Constant("raceLeagueCupsRecoveryCount");
    const auto minutes = Constant("raceLeagueCupsRecoveryTime");
    const int cups = profile.raceLeagueCupsValue;
    // A cup count not yet worked out, or a refill of no cups, has no moment.
    if (!max || !count || !minutes || cups < 0 || *count <= 0 || cups >= *max) return std::nullopt;
    // A last, partly used refill still takes its full time, hence the rounding up. With a maximum
    // of 10, 3 cups, 2 per refill and 30 minutes each, 7 / 2 rounds up to 4 refills, or 120
    // minutes after the last refresh.
    const double steps = std::ceil((*max - cups) / *count);
    return profile.raceLeagueCupsLastRefreshTime + Seconds(*minutes * steps * 60) - now;
}

}  // namespace

// The names stand in the order of the enum values, so a new channel needs its name at the same
// position. A value outside the table gives "Unknown".
const char* TarvoNotificationManager::ChannelName(NotificationChannelEnum channel) {
    static constexpr const char* kNames[] = {"CrateOpened",    "TournamentReward", "SeasonReward", "LuckyCarNew",
                                             "MarketFreeItem", "AdsQuest",         "RaceLeagueCup"};
    const auto index = static_cast<std::size_t>(channel);
    return index < std::size(kNames) ? kNames[index] : "Unknown";
}

// The known instance comes first; the scene search runs only when there is none and an engine
// exists.
TarvoNotificationManager* TarvoNotificationManager::Find() {
    if (auto* known = InstanceIfAny()) return known;
    return engine::Engine::Exists() ? engine::Engine::Current().FindObjectOfType<TarvoNotificationManager>() : nullptr;
}

// The order of the blocks gives the channel order of the result. Without a loaded profile the list
// is empty; with one, the season, lucky car and ads quest channels are always in it.
std::vector<TarvoNotificationManager::ChannelDelay> TarvoNotificationManager::CheckAllNotifications(DateTime now) {
    std::vector<ChannelDelay> found;
    const auto& user = GlobalData::UserProfile;
    if (!user || !user->UserProfileData) return found;
    const DataModel::ProfileData& profile = *user->UserProfileData;
    if (auto crate = CrateOpened(profile, now)) found.push_back(std::move(*crate));
    // One championship with time on it is enough, and the break keeps the channel from being added
    // twice.
    for (const auto& [id, save] : profile.ChampionshipSave)
        if (save.time > 0) {
            found.push_back({Channel::TournamentReward, GameDateTime::GetNextDayChampionshipResetTimer(), {}});
            break;
        }
    found.push_back({Channel::SeasonReward, GameDateTime::GetSeasonEndTime(true) - now, {}});
    found.push_back({Channel::LuckyCarNew, GameDateTime::GetNextDayResetTimer(), {}});
    if (auto market = MarketFreeItem(now)) found.push_back({Channel::MarketFreeItem, *market, {}});
    found.push_back({Channel::AdsQuest, GameDateTime::GetNextDayResetTimer(), {}});
    if (auto cups = RaceLeagueCup(profile, now)) found.push_back({Channel::RaceLeagueCup, *cups, {}});
    return found;
}

// Does not clear what was scheduled before; that is left to CancelAll. The delays are all measured
// from one reading of the clock.
void TarvoNotificationManager::SendAll() {
    if (!IsInitialized) return;
    for (const ChannelDelay& channel : CheckAllNotifications(GameDateTime::UtcNow())) {
        const int id = Send(channel.channel, channel.delay, channel.details);
        // The cast keeps the fraction, so 90 seconds are logged as 1.5 minutes. The value serves
        // the log only.
        const double minutes = static_cast<double>(channel.delay.Ticks) / TimeSpan::TicksPerMinute;
        char number[32];
        const auto end = std::to_chars(number, number + sizeof number, minutes).ptr;
        Console::Log("(TarvoNotificationManager) id: " + std::to_string(id) + ", channel: " + ChannelName(channel.channel) +
                         ", delay(minutes): " + std::string(number, end),
                     ConsoleChannelType::Notifications);
    }
    Console::Log("[NOTIFICATIONS] Send all notifications complete!", ConsoleChannelType::Notifications);
}

void TarvoNotificationManager::CancelAll() {
    if (!IsInitialized) return;
    NotificationManager::CancelAll();
    Console::Log("[NOTIFICATIONS] Clear all notifications!", ConsoleChannelType::Notifications);
}

// Sets what all channels share, then lets GetParams add what differs. A new random id is drawn on
// each call, and SendAll logs the value returned here.
int TarvoNotificationManager::Send(NotificationChannelEnum channel, TimeSpan delay, const std::string& details) {
    NotificationParams params;
    params.Id = NotificationManager::RandomId();
    params.Delay = delay;
    params.Sound = params.Vibrate = params.Light = true;
    params.Ticker = "Ticker";
    params.SmallIconColor = {0.5f, 0.5f, 0.5f, 1};
    GetParams(params, channel, details);
    return NotificationManager::SendCustom(params);
}

void TarvoNotificationManager::GetParams(NotificationParams& params, NotificationChannelEnum channel, const std::string& details) {
    struct Texts {
        const char* key;
        NotificationIcon icon;
    };
    // Indexed by the enum value, so the rows must keep its order. The keys are parts of
    // localization keys and need not match the channel names: MarketFreeItem uses
    // "ads_free_crate".
    static constexpr Texts kChannels[] = {{"crate_opened", NotificationIcon::Clock},   {"tournament_reward", NotificationIcon::Star},
                                          {"season_reward", NotificationIcon::Star},   {"lucky_car_new", NotificationIcon::Bell},
                                          {"ads_free_crate", NotificationIcon::Clock}, {"ads_quest", NotificationIcon::Clock},
                                          {"race_league_cup", NotificationIcon::Bell}};
    const auto index = static_cast<std::size_t>(channel);
    // An unknown channel leaves `params` as the caller filled it, without title or message.
    if (index >= std::size(kChannels)) return;
    const std::string key = kChannels[index].key;
    // Only the crate title takes an argument, the localized crate name that CrateOpened put in
    // `details`. The message gets none.
    const std::vector<std::string> args = channel == Channel::CrateOpened ? std::vector<std::string>{details} : std::vector<std::string>{};
    params.Title = LocalizationManager::Get("notif_title_" + key, args);
    params.Message = LocalizationManager::Get("notif_message_" + key);
    params.SmallIcon = kChannels[index].icon;
    params.LargeIcon = "app_icon";
}
