/** @file race_win_controller.cpp Showing a won race's standings. */
#include "race/screens/results/race_win_controller.h"

#include "core/routine_utils.h"
#include "race/screens/results/race_result_rows.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

// Runs the won race's dialog from its standings to its close. Initialize fills the context and the
// rows and plays the entrance, AppearedHandler reveals the rows, and the Next button plays the
// exit, after which HiddenHandler closes with true.
void RaceWinController::Initialize(const RaceData& race, const std::vector<Car*>& cars) {
    RaceResultRows::SetLayoutFlags(*context, race);
    BuildRows(race, cars, true);
    Play(true);
    // On the shared runner: the blur outlives the dialog.
    RoutineUtils::Start(RaceResultRows::StartBlur(kBlurDelay, vignetteShader, separableBlurShader, chromAberrationShader));
}

void RaceWinController::AppearedHandler() {
    StartRoutine(RaceResultRows::Reveal(context, items, false));
}

void RaceWinController::OnNextBtnHandler() {
    // The gated call may run later, so it holds a handle and does nothing once the dialog is gone.
    const auto self = GetHandle<RaceWinController>();
    Gate([self] {
        if (self) self->Play(false);
    });
}

void RaceWinController::HiddenHandler() {
    Close(true);
}

void RaceWinController::OnShowFpsGraphBtnHandler() {
    if (UiController* ui = UiController::Instance()) ui->ShowDialog(DialogNameConstants::FPS_GRAPH);
}
