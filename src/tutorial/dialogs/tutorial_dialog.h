/** @file tutorial_dialog.h What the scripted menu tutorials share: step overlays, the step routine, skip, splash moves and the stage step. */
#pragma once

#include <vector>

#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/canvas.h"
#include "profile/tutorial_stage.h"
#include "ui/dialog_controller.h"

/// A scripted tutorial dialog. Its template sets the overlays (each a `CanvasGroup` over the
/// screen beneath) and binds the targets; the member starts its first step when it wakes.
class TutorialDialog : public DialogController {
public:
    static constexpr float kStepWait = 0.5f;
    static constexpr float kFadeSeconds = 0.3f;

    /// Every overlay of the template; all are hidden when the dialog wakes.
    std::vector<engine::Handle<engine::ui::CanvasGroup>> overlays;
    /// The skip control's group: it shows while a step does, so a dialog at rest takes nothing.
    engine::Handle<engine::ui::CanvasGroup> skipGroup;

    /// Ends the tutorial from the current stage and closes.
    void OnClickToSkip();

    static void Hide(engine::ui::CanvasGroup* overlay);
    static TutorialStage Stage();
    /// `GetNext` of the stage, then "SAVE_GAME"; a finished tutorial stays finished.
    static void MoveStageOn();

protected:
    void HideAll();
    /// Brings the dialog to the front where asked, blocks at once, then waits and fades in.
    void StartStep(engine::Handle<engine::ui::CanvasGroup> overlay, bool front = false);
    /// Hides the tapped step's overlay at once.
    void EndStep(const engine::Handle<engine::ui::CanvasGroup>& overlay);
    /// The default splash, until it is up.
    static engine::Routine ShowSplash();
    /// Splash, the map without history, then ("SAVE_GAME" first when asked) "CLOSE_ALL_DIALOGS".
    static engine::Routine GoToMap(bool save = false);
    void RefreshSkip();
    /// Open and not on its way out.
    bool Alive() const;

private:
    engine::Routine StepRoutine(engine::Handle<engine::ui::CanvasGroup> overlay);
};
