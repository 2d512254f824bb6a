/** @file pause_dialog_controller.h The dialog "Pause" over a paused race: resume, leave or settings. */
#pragma once

#include <vector>

#include "engine/handle.h"
#include "ui/dialog_controller.h"

namespace engine::ui {
class Button;
}

/// Closes with true to resume the race and false to leave it; the race screen's pause routine
/// pauses and resumes the race and reads the result.
class PauseDialogController : public DialogController {
public:
    /// Set in the template; the controller does not read them.
    std::vector<engine::Handle<engine::ui::Button>> buttons;

    /// The in-race game settings dialog over this one.
    void OnSettingsClick();
    void OnResumeClick() { Close(true); }
    void OnLeaveClick() { Close(false); }
};
