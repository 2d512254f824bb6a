/** @file startup_scene.h The start-up scene: the application manager and its fellow managers. */
#pragma once

#include "engine/engine.h"

namespace StartupScene {
inline constexpr const char* kName = "Startup";
/// The scene's `showDebugMenu` setting (the command line's `--debug-menu`).
inline bool showDebugMenu = false;
/// Registers the scene's builder with the engine.
void Register(engine::Engine& engine);
/// The start-up scene, the menu and free-ride scenes and every template of the game.
void RegisterGame(engine::Engine& engine);
}  // namespace StartupScene
