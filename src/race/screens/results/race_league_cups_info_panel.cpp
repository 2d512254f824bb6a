/** @file race_league_cups_info_panel.cpp The pool counter and the recovery timer. */
#include "race/screens/results/race_league_cups_info_panel.h"

#include <algorithm>
#include <string>

#include "config/configurations_extensions_constants.h"
#include "core/utils/time_utils.h"
#include "engine/game_object.h"
#include "engine/ui/graphic.h"
#include "profile/game_date_time.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

// Shows how full the league cup pool is and how long until it grows. Start reads the limits from
// the configuration, draws once and starts a routine that redraws at a fixed interval, so changes
// in the profile appear without any notification. Refresh only reads the profile and never adds
// cups itself.
void RaceLeagueCupsInfoPanel::Start() {
    if (GlobalData::Configurations) {
        maxAmount = ConfigurationsExtensions::GetConstantInt("raceLeagueCupsMaxAmount");
        recoveryCount = ConfigurationsExtensions::GetConstantInt("raceLeagueCupsRecoveryCount");
        recoveryTime = ConfigurationsExtensions::GetConstantInt("raceLeagueCupsRecoveryTime");
    }
    Refresh();
    StartRoutine(RefreshRoutine());
}

engine::Routine RaceLeagueCupsInfoPanel::RefreshRoutine() {
    // The loop has no exit of its own; Destruct ends it by stopping the component's routines.
    while (true) {
        Refresh();
        co_yield engine::WaitForSeconds(kRefreshSeconds);
    }
}

void RaceLeagueCupsInfoPanel::Refresh() {
    const auto& user = GlobalData::UserProfile;
    // Without a loaded profile the labels keep their last text, and the next pass tries again.
    if (!user || !user->UserProfileData) return;
    const auto& p = *user->UserProfileData;
    const int pool = p.raceLeagueCupsValue;
    if (auto* counter = counterLabel.Get())
        counter->text = "<color=#F2AA17>" + std::to_string(pool) + "</color>/" + std::to_string(maxAmount);
    // A full pool has nothing to wait for, so the timer is hidden, though its text is still
    // written below.
    if (auto* layout = timerLayout.Get()) layout->SetActive(pool < maxAmount);
    // The last portion is cut to the room left: with 8 of 10 cups and a recovery of 5 the label
    // promises 2. At or above the maximum this is zero or less, but the timer is hidden then.
    const int next = std::min(maxAmount - pool, recoveryCount);
    // The minutes are widened to 64 bits before becoming seconds. With 30 minutes, a last refresh
    // at 12:00 and the time now 12:10, 20 minutes remain.
    const TimeSpan remaining = p.raceLeagueCupsLastRefreshTime + TimeSpan::FromSeconds(static_cast<std::int64_t>(recoveryTime) * 60) -
                               GameDateTime::UtcNow();
    const Utils::TimeUtils::TimeUnitNames units{LocalizationManager::Get("time_unit_day"), LocalizationManager::Get("time_unit_hour"),
                                                LocalizationManager::Get("time_unit_minute"),
                                                LocalizationManager::Get("time_unit_second")};
    if (auto* timer = timerLabel.Get())
        timer->text = "+<lowercase>" +
                      LocalizationManager::Get("race_league_cups_info_panel_timer_label",
                                               {"<b>" + std::to_string(next) + "</b>", Utils::TimeUtils::ToLowString(remaining, units)}) +
                      "</lowercase>";
}
