/** @file tournament_timer_alert_controller.cpp The ticket alert's once-a-second timer. */
#include "competition/tournaments/tournament_timer_alert_controller.h"

#include <chrono>

#include "core/date_time.h"
#include "core/utils/time_utils.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

// Keeps the alert's text current with a routine that runs while the dialog is enabled: each pass
// reads the end of the ticket cooldown from the profile and writes the time left. OnEnable does
// nothing until Start has set started_, which is why Start calls it once itself.
void TournamentTimerAlertController::Start() {
    started_ = true;
    OnEnable();
}

void TournamentTimerAlertController::OnEnable() {
    if (!started_) return;
    // Stopping the earlier routine first keeps two from running side by side.
    if (timer_) StopRoutine(timer_);
    timer_ = StartRoutine(TimerRoutine());
}

void TournamentTimerAlertController::OnDisable() {
    if (timer_) StopRoutine(timer_);
    timer_ = {};
}

engine::Routine TournamentTimerAlertController::TimerRoutine() {
    for (;;) {
        UpdateTimer();
        co_yield engine::WaitForSeconds(1);
    }
}

void TournamentTimerAlertController::UpdateTimer() {
    auto* text = Timer.Get();
    if (!text) return;
    const auto& user = GlobalData::UserProfile;
    const auto end = user ? UserProfileExtensions::GetResourceCooldownTimer(*user, "tournament_ticket") : std::nullopt;
    const DateTime now = GameDateTime::UtcNow();
    const DateTime endTime = end ? DateTime::FromTimePoint(*end) : DateTime();
    // No cooldown and an end that equals the current time both clear the text; the routine keeps
    // running, so a new cooldown shows up within about a second.
    if (!end || !(now < endTime)) {
        text->text = std::string();
        return;
    }
    text->text = LocalizationManager::Get("tournament_timer_alert", {Utils::TimeUtils::ToTimerString(endTime - now, Utils::TimerFormat::MS)});
}
