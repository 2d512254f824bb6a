/** @file shell_templates.h The shell's own templates: the bars on the menu screens, the settings and the profile dialog. */
#pragma once

namespace engine {
class GameObject;
}

namespace ShellTemplates {
/// A hub screen of a subsystem not built yet, wearing the bars.
void MenuStandIn(engine::GameObject& root);
/// Registers each template whose path has none yet (before the framework's stand-ins).
void Register();
}  // namespace ShellTemplates
