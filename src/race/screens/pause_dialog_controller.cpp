/** @file pause_dialog_controller.cpp The pause dialog's settings button. */
#include "race/screens/pause_dialog_controller.h"

#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

void PauseDialogController::OnSettingsClick() {
    if (UiController* ui = UiController::Instance()) ui->ShowDialog(DialogNameConstants::SETTINGS_RACE);
}
