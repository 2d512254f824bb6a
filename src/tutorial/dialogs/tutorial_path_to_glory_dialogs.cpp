/** @file tutorial_path_to_glory_dialogs.cpp The steps of the two path-to-glory tutorials. */
#include "tutorial/dialogs/tutorial_path_to_glory_dialogs.h"

#include <memory>

#include "core/event_manager.h"
#include "profile/car_data.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "profile/profile_data.h"
#include "state/global_data.h"
#include "tutorial/dialogs/tutorial_dialog_hooks.h"
#include "ui/dialog_name_constants.h"
#include "ui/screen_type.h"
#include "ui/ui_controller.h"

namespace {

// Drives two tutorials that share a pattern: open a reward track, take its first prize, then
// leave. The player one opens its track behind the splash and ends in the race-start tutorial or
// on the map; the car one opens the ranks through a hook and ends in the car-list tutorial. Each
// click ends its step before the next one starts. This helper gives the car one its car, or null
// when there is no user profile.
std::shared_ptr<DataModel::CarData> ActiveCar() {
    return GlobalData::UserProfile ? UserProfileExtensions::GetActiveCar(*GlobalData::UserProfile) : nullptr;
}

}  // namespace

// --- player -----------------------------------------------------------------------------------

void TutorialPathToGloryPlayer::Awake() {
    HideAll();
    StartStep(canvasButtonPath, true);
}

void TutorialPathToGloryPlayer::OnClickPath() {
    StartRoutine(OpenPathToGloryWithPreloader());
}

// The path step stays up until the splash has been waited for and the dialog requested, so the
// prize step does not start before its dialog has been asked for. Without a UI controller the
// steps still advance.
engine::Routine TutorialPathToGloryPlayer::OpenPathToGloryWithPreloader() {
    co_yield ShowSplash();
    if (auto* ui = UiController::InstanceIfAny()) ui->ShowDialog(DialogNameConstants::LEVEL_PATH_TO_GLORY);
    EndStep(canvasButtonPath);
    StartStep(canvasButtonPrize, true);
}

void TutorialPathToGloryPlayer::OnClickPrize() {
    EventManager::DispatchEvent("TUTORIAL_PATH_TO_GLORY_PLAYER_GET_PRIZE");
    EndStep(canvasButtonPrize);
    StartStep(canvasClose);
}

// There are two ways out. On the map the race-start tutorial is shown directly and this dialog
// closes; on another screen, or with none, the GoToMap routine takes over.
void TutorialPathToGloryPlayer::OnClickClose() {
    EndStep(canvasClose);
    auto* ui = UiController::InstanceIfAny();
    ScreenController* top = ui ? ui->GetCurrentScreen() : nullptr;
    // A non-null top implies a non-null ui, so ui needs no check of its own inside this branch.
    if (top && top->Type == ScreenType::Map) {
        ui->ShowDialog(DialogNameConstants::TUTORIAL_SECOND_RACE);
        Close(false);
        return;
    }
    StartRoutine(GoToMap(true));
}

// First of two steps that lead into the main path: new level, then level prizes, then the path
// button that Awake also starts with. Both close the open dialogs before moving on.
void TutorialPathToGloryPlayer::OnClickCloseNewLevel() {
    EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
    EndStep(canvasNewLevel);
    StartStep(canvasLevelPrizes, true);
}

void TutorialPathToGloryPlayer::OnClickCloseLevelPrizes() {
    EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
    EndStep(canvasLevelPrizes);
    StartStep(canvasButtonPath, true);
}

void TutorialPathToGloryPlayer::OnClickReturn() {
    StartRoutine(GoToMap(true));
}

// --- car --------------------------------------------------------------------------------------

void TutorialPathToGloryCar::Awake() {
    if (const auto car = ActiveCar(); car && car->FinishCount < kMinFinishes) Close(false);
    HideAll();
    StartStep(canvasButtonPath);
}

void TutorialPathToGloryCar::OnClickPath() {
    // The hook may be unset and the car may be null; the prize step starts in either case.
    if (const auto& open = TutorialDialogHooks::Get().openRanksInfo) open(ActiveCar());
    EndStep(canvasButtonPath);
    StartStep(canvasButtonPrize, true);
}

void TutorialPathToGloryCar::OnClickPrize() {
    EventManager::DispatchEvent("TUTORIAL_PATH_TO_GLORY_CAR_GET_PRIZE");
    EndStep(canvasButtonPrize);
    StartStep(canvasClose);
}

void TutorialPathToGloryCar::OnClickClose() {
    // Closing everything comes before showing the next tutorial, so that the request is not sent
    // while that dialog is already up.
    EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
    if (auto* ui = UiController::InstanceIfAny()) ui->ShowDialog(DialogNameConstants::TUTORIAL_MAP_TO_CARLIST);
    EndStep(canvasClose);
    EventManager::DispatchEvent("SAVE_GAME");
    Close(false);
}
