/** @file debug_templates.h Factories of the debug panel and the log viewer. */
#pragma once

namespace engine {
class Engine;
}

namespace DebugTemplates {
/// The scene "Benchmark".
void RegisterScenes(engine::Engine& engine);
/// The panel "PreferencesDebug", the debug race, benchmark and log screens and dialogs.
void Register();
}  // namespace DebugTemplates
