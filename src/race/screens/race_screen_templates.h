/** @file race_screen_templates.h Factories of the race screen's dialogs and panels. */
#pragma once

namespace RaceScreenTemplates {

/// Registers "Ui/Dialogs/Pause" and "Ui/Dialogs/SettingsRaceDialog", replacing their stand-ins.
void Register();

}  // namespace RaceScreenTemplates
