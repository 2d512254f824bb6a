/** @file exit_dialog_controller.h The dialog "ExitDialog": leave the game, saving first, or stay. */
#pragma once

#include "ui/dialog_controller.h"

class ExitDialogController : public DialogController {
public:
    /// Saves the profile when there is one, then quits the application.
    void OnExitBtnHandler();
    void OnCancelBtnHandler();
};
