/** @file donuts_templates.h Factories of the donuts screen and its result dialogs. */
#pragma once

namespace DonutsTemplates {

/// Registers "Ui/Screens/Donuts", "Ui/Dialogs/DonutsWin" and "Ui/Dialogs/DonutsLoose", replacing
/// their stand-ins.
void Register();

}  // namespace DonutsTemplates
