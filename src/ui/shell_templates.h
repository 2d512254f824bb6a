/** @file shell_templates.h The shell's own templates: the bars on the menu screens, the settings and the profile dialog. */
#pragma once

namespace ShellTemplates {
/// Registers each template whose path has none yet (before the framework's stand-ins).
void Register();
}  // namespace ShellTemplates
