/** @file tutorial_templates.h Templates of the tutorial screens. */
#pragma once

namespace TutorialTemplates {
/// Registers "Ui/Screens/TutorialFirstClaimCar", the swatch it uses, the race prompts and the
/// scripted tutorial dialogs.
void Register();
/// The race prompts under "Ui/Tutorial/".
void RegisterPrompts();
}  // namespace TutorialTemplates
