/** @file tutorial_second_race.cpp The steps of the race-start tutorial. */
#include "tutorial/dialogs/tutorial_second_race.h"

#include "core/event_manager.h"
#include "ui/ui_controller.h"

// Starts a race from one of two overlays, chosen on waking by UsingSettingsRace; the race button
// leads on to a start button, while the other handlers close the dialog.
void TutorialSecondRace::Awake() {
    HideAll();
    StartStep(UsingSettingsRace ? canvasButtonSettingsStart : canvasButtonRace);
}

void TutorialSecondRace::OnClickRace() {
    EventManager::DispatchEvent("TUTORIAL_OPEN_SELECT_RACE");
    EndStep(canvasButtonRace);
    StartStep(canvasButtonStart, true);
}

void TutorialSecondRace::OnClickStart() {
    EventManager::DispatchEvent("TUTORIAL_OPEN_START_RACE");
    Close(false);
}

void TutorialSecondRace::OnClickSettingsStart() {
    EventManager::DispatchEvent("TUTORIAL_START_SETTINGS_RACE");
    Close(false);
}

// Unlike the two start handlers, this one moves the tutorial stage on itself.
void TutorialSecondRace::OnClickSettingsRace() {
    if (auto* ui = UiController::InstanceIfAny()) ui->ShowDialog("SettingsRaceDialog");
    MoveStageOn();
    Close(false);
}
