/** @file tutorial_second_race.h The race-start tutorial: the race selection and its start, or the settings race. */
#pragma once

#include "tutorial/dialogs/tutorial_dialog.h"

class TutorialSecondRace : public TutorialDialog {
public:
    engine::Handle<engine::ui::CanvasGroup> canvasButtonRace, canvasButtonStart, canvasButtonSettingsRace,
        canvasButtonSettingsStart;
    /// Set by the template: the settings race's start instead of the race selection.
    bool UsingSettingsRace = false;

    void OnClickRace();
    void OnClickStart();
    void OnClickSettingsStart();
    void OnClickSettingsRace();

protected:
    void Awake() override;
};
