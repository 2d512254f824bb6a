/** @file button_tournaments_controller.cpp The day timer, the championship dialog and the championship retry. */
#include "competition/button_tournaments_controller.h"

#include "competition/championship/championship_rules.h"
#include "core/console.h"
#include "core/routine_utils.h"
#include "core/utils/time_utils.h"
#include "engine/ui/ui_builder.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "race/quick_race_launcher.h"
#include "state/global_data.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

// Runs a hub button that counts down the championship day and can replay the last championship
// race. Enabling first tries a pending retry, unless the hub handles retries itself; when a retry
// starts, the timer does not. Otherwise a routine refreshes the text and the bar once a second
// until disabling stops it. A click opens the championship dialog.
void ButtonTournamentsController::OnEnable() {
    if (!hubRunsRetry && RetryLastChampionship()) return;
    timer_ = StartRoutine(TimerRoutine());
}

void ButtonTournamentsController::OnDisable() { StopRoutine(timer_); }

engine::Routine ButtonTournamentsController::TimerRoutine() {
    for (;;) {
        // Updated ahead of the first wait, so the button shows the time at once and not a second
        // late.
        UpdateTournamentTimer();
        co_yield engine::WaitForSeconds(1);
    }
}

void ButtonTournamentsController::UpdateTournamentTimer() {
    const DateTime last = GameDateTime::GetLastDayChampionshipResetTime();
    const DateTime next = GameDateTime::GetNextDayChampionshipResetTime();
    // One reading of the clock serves both the text and the bar, so the two agree.
    const DateTime now = GameDateTime::UtcNow();
    if (auto* text = subTitle.Get()) text->text = Utils::TimeUtils::ToTimerString(next - now, Utils::TimerFormat::HMS);
    if (auto* bar = progress.Get()) bar->SetFillAmount(ChampionshipRules::Fraction(last, next, now));
}

bool ButtonTournamentsController::RetryLastChampionship() {
    const auto& user = GlobalData::UserProfile;
    if (!user || !user->RetryCurrentChampionship) return false;
    // Taken before the check below: a retry that cannot run is dropped and does not come back at
    // the next enabling.
    user->RetryCurrentChampionship = false;
    if (!QuickRaceLauncher::RetryUsable(true)) {
        Console::Warning("[ButtonTournaments] championship retry dropped: no last race or no championship row to repeat");
        return false;
    }
    // On the shared runner: the race screen it opens may take this button away.
    RoutineUtils::Start(QuickRaceLauncher::RetryLastChampionship());
    return true;
}

void ButtonTournamentsController::OnClick() {
    if (auto* ui = UiController::Instance()) ui->ShowDialog(DialogNameConstants::CHAMPIONSHIP);
}

ButtonTournamentsController& ButtonTournamentsController::AddTo(engine::GameObject& parent) {
    namespace ui = engine::ui;
    engine::GameObject& root = ui::AddPanel(parent, "ChampionshipDay");
    auto& button = root.AddComponent<ButtonTournamentsController>();
    const auto self = button.GetHandle<ButtonTournamentsController>();
    // Captures a handle and tests it, so a click that outlives the component does nothing.
    ui::AddButton(root, "Championship day", "Championship day").onClick.AddListener([self] {
        if (self) self->OnClick();
    });
    button.subTitle = ui::AddLabel(root, "TimeLeft").GetHandle<ui::Text>();
    button.progress = ui::AddFilledImage(root, "DayGone").GetHandle<ui::Image>();
    return button;
}
