/** @file debug_templates.h Factories of the debug panel and the log viewer. */
#pragma once

namespace DebugTemplates {
/// "PreferencesDebug", "Ui/Dialogs/ShowFullLog" and its line.
void Register();
}  // namespace DebugTemplates
