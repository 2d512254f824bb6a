/** @file series_tournament_button_item_context.cpp A tournament button's level lock, title and day timer. */
#include "competition/series_tournament_button_item_context.h"

#include "config/configurations_extensions_cars.h"
#include "core/utils/time_utils.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_progress.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

SeriesTournamentButtonItemContext::SeriesTournamentButtonItemContext(RaceOrigin origin, const TournamentConfig& config,
                                                                     int days)
    : type(origin), deltaDays(days), config_(config) {
    if (const auto& user = GlobalData::UserProfile; user && user->UserProfileData)
        data = UserProfileExtensions::GetCurrentTournamentData(*user->UserProfileData, std::to_string(config_.id), deltaDays);
    UpdateContext();
}

void SeriesTournamentButtonItemContext::UpdateContext() {
    const auto& user = GlobalData::UserProfile;
    const auto* level = user ? ConfigurationsExtensions::GetLevelCurrent(*user) : nullptr;
    playerLevel = level ? level->index : 0;
    IsUnlocked = playerLevel >= config_.userLevel;
    UnlockPoints = std::to_string(config_.userLevel) + " " + LocalizationManager::Get("level_exp");
    IsStarted = data && data->IsStarted;
    if (!IsStarted.Get() && deltaDays != 0 && IsUnlocked.Get()) UpdateContextTimer();
    Title = LocalizationManager::Get(config_.raceType);
    NoCurrent = deltaDays != 0;
}

void SeriesTournamentButtonItemContext::UpdateContextTimer() {
    if ((data && data->IsStarted) || deltaDays == 0 || playerLevel < config_.userLevel) return;
    IsUnlocked = false;
    if (deltaDays < 0) {
        UnlockPoints = LocalizationManager::Get("tournament_over");
        return;
    }
    const Utils::TimeUtils::TimeUnitNames units{
        LocalizationManager::Get("time_unit_day"), LocalizationManager::Get("time_unit_hour"),
        LocalizationManager::Get("time_unit_minute"), LocalizationManager::Get("time_unit_second")};
    const TimeSpan left = GameDateTime::GetNextDayResetTimer() + TimeSpan::FromHours(24LL * (deltaDays - 1));
    UnlockPoints = LocalizationManager::Get("tournament_will_start") + ": " + Utils::TimeUtils::ToLowString(left, units);
}

void SeriesTournamentButtonItemContext::OnClick() {
    if (OnSelect) OnSelect(*this);
}
