/** @file tutorial_upgrade_cards_dialogs.cpp The steps of the install, upgrade and combo tutorials. */
#include "tutorial/dialogs/tutorial_upgrade_cards_dialogs.h"

#include "core/event_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

// --- install ----------------------------------------------------------------------------------

void TutorialPartsInstall::Awake() {
    // Overlays are hidden first, then the saved place in the tutorial picks the one to show, so an
    // opening in the middle of the sequence resumes at the right slot.
    HideAll();
    CheckNextTutorial();
}

// Called on waking and after each install. A stage outside these four starts no step, which leaves
// every overlay hidden.
void TutorialPartsInstall::CheckNextTutorial() {
    switch (Stage()) {
        case TutorialStage::INSTALL_PART_1: StartStep(canvasSlot01); break;
        case TutorialStage::INSTALL_PART_2: StartStep(canvasSlot02); break;
        case TutorialStage::INSTALL_PART_3: StartStep(canvasSlot03); break;
        case TutorialStage::SECOND_RACE: StartStep(canvasClose); break;
        default: break;
    }
}

void TutorialPartsInstall::OnClickSlot01() {
    EventManager::DispatchEvent("TUTORIAL_PART_SLOT_01");
    EndStep(canvasSlot01);
    StartStep(canvasClickInstall);
}

void TutorialPartsInstall::OnClickSlot02() {
    EventManager::DispatchEvent("TUTORIAL_PART_SLOT_02");
    EndStep(canvasSlot02);
    StartStep(canvasClickInstall);
}

void TutorialPartsInstall::OnClickSlot03() {
    // The event's number is not the overlay's: the third step of the tutorial presses slot 05.
    // Keep the two numberings apart when changing either.
    EventManager::DispatchEvent("TUTORIAL_PART_SLOT_05");
    EndStep(canvasSlot03);
    StartStep(canvasClickInstall);
}

// Shared by all three slots, so it does not know which one was filled. The stage must move before
// the check: once INSTALL_PART_1 has become INSTALL_PART_2 the check shows canvasSlot02, whereas
// without the move it would show canvasSlot01 again.
void TutorialPartsInstall::OnClickInstall() {
    EventManager::DispatchEvent("TUTORIAL_PART_INSTALL");
    EndStep(canvasClickInstall);
    MoveStageOn();
    CheckNextTutorial();
}

void TutorialPartsInstall::OnClickClose() {
    StartRoutine(GoToMap());
}

// --- upgrade ----------------------------------------------------------------------------------

void TutorialPartsUpgrade::Awake() {
    HideAll();
    CheckNextTutorial();
}

// Maps the stage to its slot. A stage that is none of the three upgrades, whether met on waking or
// after the last upgrade, opens the path-to-glory player tutorial and closes this one.
void TutorialPartsUpgrade::CheckNextTutorial() {
    switch (Stage()) {
        case TutorialStage::UPGRADE_PART_3: StartStep(canvasSlot03); break;
        case TutorialStage::UPGRADE_PART_2: StartStep(canvasSlot02); break;
        case TutorialStage::UPGRADE_PART_1: StartStep(canvasSlot01); break;
        default:
            if (auto* ui = UiController::InstanceIfAny()) ui->ShowDialog(DialogNameConstants::TUTORIAL_PATH_TO_GLORY_PLAYER);
            Close(false);
            break;
    }
}

void TutorialPartsUpgrade::OnClickSlot01() {
    EventManager::DispatchEvent("TUTORIAL_PART_SLOT_01");
    EndStep(canvasSlot01);
    StartStep(canvasOpenDialog);
}

void TutorialPartsUpgrade::OnClickSlot02() {
    EventManager::DispatchEvent("TUTORIAL_PART_SLOT_02");
    EndStep(canvasSlot02);
    StartStep(canvasOpenDialog);
}

void TutorialPartsUpgrade::OnClickSlot03() {
    // As in the install tutorial, the third overlay goes with slot 05.
    EventManager::DispatchEvent("TUTORIAL_PART_SLOT_05");
    EndStep(canvasSlot03);
    StartStep(canvasOpenDialog);
}

void TutorialPartsUpgrade::OnClickDialog() {
    EventManager::DispatchEvent("TUTORIAL_PART_UPGRADE_DIALOG");
    EndStep(canvasOpenDialog);
    StartStep(canvasUpgrade, true);
}

void TutorialPartsUpgrade::OnClickUpgrade() {
    EventManager::DispatchEvent("TUTORIAL_PART_UPGRADE");
    EndStep(canvasUpgrade);
    // The stage still names the part just upgraded, because it has not been moved yet. For
    // UPGRADE_PART_1 the parameters overlay comes in between, and moving the stage is left to its
    // close handler; the other two move on here.
    if (Stage() == TutorialStage::UPGRADE_PART_1) {
        StartStep(canvasParametersInfo);
        return;
    }
    MoveStageOn();
    CheckNextTutorial();
}

// Makes up the stage move that OnClickUpgrade put off, after closing the open dialogs, and then
// lets the check choose what follows.
void TutorialPartsUpgrade::OnClickCloseParametersInfo() {
    EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
    EndStep(canvasParametersInfo);
    MoveStageOn();
    CheckNextTutorial();
}

void TutorialPartsUpgrade::OnClickClose() {
    StartRoutine(GoToMap());
}

// --- combo ------------------------------------------------------------------------------------

void TutorialCombo::Awake() {
    HideAll();
    StartStep(canvasSlot01);
}

void TutorialCombo::OnClickSlot01() {
    // The tutorial's only slot overlay is numbered 01 but presses slot 03.
    EventManager::DispatchEvent("TUTORIAL_PART_SLOT_03");
    EndStep(canvasSlot01);
    StartStep(canvasSelectPart);
}

void TutorialCombo::OnClickPartSelect() {
    EventManager::DispatchEvent("TUTORIAL_PART_SELECT");
    EndStep(canvasSelectPart);
    StartStep(canvasInstall);
}

void TutorialCombo::OnClickInstall() {
    EventManager::DispatchEvent("TUTORIAL_PART_INSTALL");
    EndStep(canvasInstall);
    // The stage moves at the install, not at the close, so the close step only has to lead back to
    // the map.
    MoveStageOn();
    StartStep(canvasClose);
}

void TutorialCombo::OnClickClose() {
    StartRoutine(GoToMap());
}
