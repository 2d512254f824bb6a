/** @file tutorial_path_to_glory_dialogs.h The path-to-glory tutorials: the player-level track and the car's rank rewards. */
#pragma once

#include "tutorial/dialogs/tutorial_dialog.h"

/// The player-level track behind the splash, its first prize, then the race-start tutorial or the map.
class TutorialPathToGloryPlayer : public TutorialDialog {
public:
    engine::Handle<engine::ui::CanvasGroup> canvasNewLevel, canvasLevelPrizes, canvasButtonPath, canvasButtonPrize,
        canvasClose, canvasReturnToMap;

    void OnClickPath();
    void OnClickPrize();
    void OnClickClose();
    void OnClickCloseNewLevel();
    void OnClickCloseLevelPrizes();
    void OnClickReturn();

protected:
    void Awake() override;

private:
    engine::Routine OpenPathToGloryWithPreloader();
};

/// The active car's rank rewards, their first reward, then the car-list tutorial; not for a car
/// of two finishes or fewer.
class TutorialPathToGloryCar : public TutorialDialog {
public:
    static constexpr int kMinFinishes = 3;
    engine::Handle<engine::ui::CanvasGroup> canvasButtonPath, canvasButtonPrize, canvasClose;

    void OnClickPath();
    void OnClickPrize();
    void OnClickClose();

protected:
    void Awake() override;
};
