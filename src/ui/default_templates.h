/** @file default_templates.h The built-in UI templates: overlays, dialogs and stand-ins. */
#pragma once

/// Registers into the running engine every template the framework owns, and a stand-in for each
/// screen type and dialog name that has no template yet. A template registered before (or after)
/// replaces the default.
namespace DefaultTemplates {
void Register();
}  // namespace DefaultTemplates
