/** @file tutorial_templates.h Templates of the tutorial screens. */
#pragma once

namespace TutorialTemplates {
/// Registers "Ui/Screens/TutorialFirstClaimCar" and the swatch it uses.
void Register();
}  // namespace TutorialTemplates
