/** @file default_templates.h The built-in UI templates: overlays, dialogs and stand-ins. */
#pragma once

#include <functional>
#include <string>

#include "engine/ui/ui_templates.h"

/// Registers into the running engine every template the framework owns, and a stand-in for each
/// screen type and dialog name that has no template yet. A template registered before (or after)
/// replaces the default.
namespace DefaultTemplates {
/// Registers the game's own templates, after the framework's and before the stand-ins; the shell
/// installs it.
inline std::function<void()> RegisterGameTemplates;
void Register();
/// Registers a stand-in under a path that has no template yet, and remembers it as one.
void RegisterStandIn(const std::string& path, engine::ui::TemplateFactory factory);
/// Whether the running engine's template at the path is a stand-in (a later template replaced it
/// when not).
bool IsStandIn(const std::string& path);
}  // namespace DefaultTemplates
