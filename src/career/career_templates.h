/** @file career_templates.h Registration of the map hub, the series race panels and the menu scene's managed objects. */
#pragma once

namespace engine {
class Engine;
}

namespace CareerTemplates {

/// The hub at "Ui/Screens/Map" and the series race panels, in the running engine.
void Register();
/// The "Menu" scene with its places tagged for the screens that show them, the menu camera and
/// the scene manager; after `MenuScene::Register`.
void RegisterMenuScene(engine::Engine& engine);

}  // namespace CareerTemplates
