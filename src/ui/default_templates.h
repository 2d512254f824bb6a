/** @file default_templates.h The built-in UI templates: overlays, dialogs and stand-ins. */
#pragma once

#include <functional>

/// Registers into the running engine every template the framework owns, and a stand-in for each
/// screen type and dialog name that has no template yet. A template registered before (or after)
/// replaces the default.
namespace DefaultTemplates {
/// Registers the game's own templates, after the framework's and before the stand-ins; the shell
/// installs it.
inline std::function<void()> RegisterGameTemplates;
void Register();
}  // namespace DefaultTemplates
