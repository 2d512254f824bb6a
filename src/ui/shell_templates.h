/** @file shell_templates.h The framework's own shell templates: the settings dialogs, the network error dialogs and the menu stand-in. */
#pragma once

namespace engine {
class GameObject;
}

namespace ShellTemplates {
/// A hub screen of a subsystem not built yet, wearing the bars.
void MenuStandIn(engine::GameObject& root);
/// Registers each template whose path has none yet (before the game's templates and the stand-ins).
void Register();
}  // namespace ShellTemplates
