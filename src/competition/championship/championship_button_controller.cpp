/** @file championship_button_controller.cpp The hub widget's counter, marker and day timer. */
#include "competition/championship/championship_button_controller.h"

#include "competition/championship/championship_rules.h"
#include "config/configurations_extensions_schedule.h"
#include "core/event_manager.h"
#include "core/utils/time_utils.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "state/global_data.h"

// Shows on the hub how many events can be run now, whether an ended one still waits to be
// collected, and how long the day has left. While the widget is enabled, a one-second routine
// drives the clock and the bar, and the event "UPDATE_SEASON_OR_CHAMPIONSHIP" drives the counter
// and the marker. Both paths read GlobalData afresh and keep no copy, so either can run at any
// moment. The listener and the routine started here are undone in OnDisable.
void ChampionshipButtonController::OnEnable() {
    timer_ = StartRoutine(TimerRoutine());
    UpdateMarker();
    EventManager::AddEventListener("UPDATE_SEASON_OR_CHAMPIONSHIP",
                                   Events::EventHandler::Bind(this, &ChampionshipButtonController::OnUpdate));
}

void ChampionshipButtonController::OnDisable() {
    StopRoutine(timer_);
    EventManager::RemoveEventListener("UPDATE_SEASON_OR_CHAMPIONSHIP",
                                      Events::EventHandler::Bind(this, &ChampionshipButtonController::OnUpdate));
}

void ChampionshipButtonController::OnUpdate(Events::Event&) { UpdateMarker(); }

engine::Routine ChampionshipButtonController::TimerRoutine() {
    for (;;) {
        UpdateTimer();
        co_yield engine::WaitForSeconds(1);
    }
}

// Without configurations or a loaded profile the count stays 0 and nothing counts as ended, so
// both groups of objects are hidden.
void ChampionshipButtonController::UpdateMarker() {
    const auto& configs = GlobalData::Configurations;
    const auto& user = GlobalData::UserProfile;
    int count = 0;
    bool ended = false;
    if (configs && user && user->UserProfileData) {
        count = ChampionshipRules::OpenEventCount(*configs, ConfigurationsExtensions::GetCurrentChampionships(), *user);
        ended = ChampionshipRules::HasEndedEntry(*configs, *user->UserProfileData, GameDateTime::GetLastDayChampionshipResetTime());
    }
    if (auto* t = counterText.Get()) t->text = std::to_string(count);
    for (auto& o : counterObj)
        if (o) o->SetActive(count > 0);
    // The marker is wider than the counter: with 0 open events and one ended entry, the counter
    // hides but the marker stays lit.
    for (auto& o : markerObj)
        if (o) o->SetActive(count > 0 || ended);
}

void ChampionshipButtonController::UpdateTimer() {
    const DateTime last = GameDateTime::GetLastDayChampionshipResetTime();
    const DateTime next = GameDateTime::GetNextDayChampionshipResetTime();
    const DateTime now = GameDateTime::UtcNow();
    if (auto* t = timer.Get()) t->text = Utils::TimeUtils::ToTimerString(next - now, Utils::TimerFormat::HMS);
    if (auto* bar = progress.Get()) bar->SetFillAmount(ChampionshipRules::Fraction(last, next, now));
    const auto& user = GlobalData::UserProfile;
    // Stays true after a reset until another class moves the stamp, so the marker is recomputed
    // each second up to then.
    if (user && user->UserProfileData && user->UserProfileData->ChampionshipLastUpdate.ToUniversalTime() < last) UpdateMarker();
}
