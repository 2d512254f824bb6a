/** @file star_templates.h The star upgrade dialog's, the blueprint alert's and the level-up screen's templates. */
#pragma once

namespace StarTemplates {

/// "Ui/Dialogs/CarStarsUpgradeInfoDialog", "Ui/Dialogs/Alerts/BlueprintsAlert", "Ui/Screens/CarLevelUp".
void Register();

}  // namespace StarTemplates
