/** @file cutscene_templates.h The start dialogs' trees and the cutscene controller a race screen carries. */
#pragma once

namespace engine {
class GameObject;
}

namespace CutsceneTemplates {

/// "Ui/Dialogs/RaceStartLightsTachometerMinigame" and "Ui/Dialogs/RaceTyreMinigame".
void Register();
/// The race cutscene controller on an object of its own under the screen's root, so that it
/// lives exactly as long as the screen and stopping its routines stops nothing of the screen.
void AddController(engine::GameObject& screenRoot);

}  // namespace CutsceneTemplates
