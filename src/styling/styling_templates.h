/** @file styling_templates.h Templates of the styling screens. */
#pragma once

namespace StylingTemplates {
/// Registers "Ui/Screens/Style" and the styling screens it leads to, but the vinyl editor.
void Register();
}  // namespace StylingTemplates
