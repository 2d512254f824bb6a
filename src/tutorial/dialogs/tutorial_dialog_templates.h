/** @file tutorial_dialog_templates.h Templates of the scripted tutorial dialogs under "Ui/Dialogs/". */
#pragma once

namespace TutorialDialogTemplates {
/// The fourteen scripted tutorials at their dialog names, and "MapTutorial" and "MapTutorial2".
void Register();
}  // namespace TutorialDialogTemplates
