/** @file menu_scene.h The "Menu" scene: the menu car places and the scene effects. */
#pragma once

#include "engine/engine.h"

namespace MenuScene {

inline constexpr const char* kName = "Menu";

/// Registers the builder of the scene: one object per car place (garage edit, show-only with
/// its environment targets, level-up, showcase, claim, map menu, test drive and the five series
/// places), the fog, shader-detail and clouds observers; and the pre-start picture's spawner template.
void Register(engine::Engine& engine);
/// The builder itself, for a subsystem that adds its objects to the scene.
void Build(engine::Engine& engine, engine::Scene& scene);

}  // namespace MenuScene
