/** @file exit_dialog_controller.cpp The dialog "ExitDialog": leave the game, saving first, or stay. */
#include "ui/exit_dialog_controller.h"

#include "core/console.h"
#include "engine/engine.h"
#include "profile/user_profile_extensions_save.h"
#include "state/global_data.h"

void ExitDialogController::OnExitBtnHandler() {
    if (GlobalData::UserProfile) {
        // The quit still goes ahead: the application's own quit tries the save once more.
        if (auto error = UserProfileExtensions::SaveProfile(GlobalData::UserProfile))
            Console::Error("(ExitDialogController) save on exit failed: " + *error, ConsoleChannelType::Default);
    }
    engine::Engine::Current().Quit();
}

void ExitDialogController::OnCancelBtnHandler() { Close(false); }
