/** @file tutorial_upgrade_cards_dialogs.h The three scripted tutorials of the upgrade-cards screen: install, upgrade and combo. */
#pragma once

#include "tutorial/dialogs/tutorial_dialog.h"

using TutorialOverlay = engine::Handle<engine::ui::CanvasGroup>;

/// Three slots and their installs within one opening, deciding from the stage after each.
class TutorialPartsInstall : public TutorialDialog {
public:
    TutorialOverlay canvasSlot01, canvasSlot02, canvasSlot03, canvasClickInstall, canvasClose;

    void OnClickSlot01();
    void OnClickSlot02();
    void OnClickSlot03();
    void OnClickInstall();
    void OnClickClose();

protected:
    void Awake() override;

private:
    void CheckNextTutorial();
};

/// Three slots and their level raises; past its stages it hands over to the path-to-glory player tutorial.
class TutorialPartsUpgrade : public TutorialDialog {
public:
    TutorialOverlay canvasSlot01, canvasSlot02, canvasSlot03, canvasOpenDialog, canvasUpgrade, canvasParametersInfo,
        canvasClose;

    void OnClickSlot01();
    void OnClickSlot02();
    void OnClickSlot03();
    void OnClickDialog();
    void OnClickUpgrade();
    void OnClickCloseParametersInfo();
    void OnClickClose();

protected:
    void Awake() override;

private:
    void CheckNextTutorial();
};

/// One slot, the first card of the inventory, its install, and back to the map.
class TutorialCombo : public TutorialDialog {
public:
    TutorialOverlay canvasSlot01, canvasSelectPart, canvasInstall, canvasClose;

    void OnClickSlot01();
    void OnClickPartSelect();
    void OnClickInstall();
    void OnClickClose();

protected:
    void Awake() override;
};
