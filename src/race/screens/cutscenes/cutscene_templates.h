/** @file cutscene_templates.h The start dialogs' trees and the cutscene controller a race screen carries. */
#pragma once

class RaceStartLightsController;
namespace engine {
class GameObject;
}

namespace CutsceneTemplates {

/// "Ui/Dialogs/RaceStartLightsTachometerMinigame" and "Ui/Dialogs/RaceTyreMinigame".
void Register();
/// The race cutscene controller on an object of its own under the screen's root, so that it
/// lives exactly as long as the screen and stopping its routines stops nothing of the screen.
void AddController(engine::GameObject& screenRoot);
/// The start lights widget, with its row and its false-start sign, for a start dialog's tree.
RaceStartLightsController& AddStartLights(engine::GameObject& parent);

}  // namespace CutsceneTemplates
