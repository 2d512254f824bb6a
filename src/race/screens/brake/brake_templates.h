/** @file brake_templates.h The brake race's screen, start dialog and tracks, and its item of the menu scene. */
#pragma once

namespace engine {
class Engine;
}

namespace BrakeTemplates {

inline constexpr const char* kSceneItemName = "BrakeMinigame";

/// "Ui/Screens/BrakeMinigame", "Ui/Dialogs/BrakeStartLights" and the brake track templates.
void Register(engine::Engine& engine);
/// The menu scene's brake race: the controller with the tracks, the cutscenes beside it and the
/// race camera, shown for `BRAKE_MINIGAME` only. Built while the scene is built, before its
/// manager wakes.
void BuildMenuSceneItem(engine::Engine& engine);

}  // namespace BrakeTemplates
