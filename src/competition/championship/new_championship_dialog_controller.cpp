/** @file new_championship_dialog_controller.cpp The notice of an ended championship day. */
#include "competition/championship/new_championship_dialog_controller.h"

#include "core/event_manager.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

// Handles the notice of an ended championship day: it listens for the order to close all dialogs
// only while enabled, and leads the player on to the championship dialog.
void NewChampionshipDialogController::OnEnable() {
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS",
                                   Events::EventHandler::Bind(this, &NewChampionshipDialogController::OnCloseAllDialogs));
}

void NewChampionshipDialogController::OnDisable() {
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS",
                                      Events::EventHandler::Bind(this, &NewChampionshipDialogController::OnCloseAllDialogs));
}

void NewChampionshipDialogController::OnCloseAllDialogs(Events::Event&) { Close(false); }

void NewChampionshipDialogController::OnClickNext() {
    const auto& user = GlobalData::UserProfile;
    // Stamped before "SAVE_GAME" is dispatched, so the save can include it. Without a profile the
    // stamp is skipped, but the dialog still opens.
    if (user && user->UserProfileData) user->UserProfileData->newChampionshipDialogUpdate = GameDateTime::UtcNow();
    EventManager::DispatchEvent("SAVE_GAME");
    if (UiController::IsInstantiated()) UiController::Instance()->ShowDialog(DialogNameConstants::CHAMPIONSHIP);
    // True marks the way through Next; the other ways out close with false.
    Close(true);
}
