/** @file donuts_scene.h The menu scene's donuts place, built from its authored data. */
#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
struct DonutsSceneData;

namespace DonutsScene {

inline constexpr const char* kObjectName = "DonutsMinigame";

/// The place "DonutsMinigame": the minigame controller with the one-point centre, the two points,
/// the moving centre and the donuts camera as its children.
engine::GameObject& Build(engine::Engine& engine, const DonutsSceneData& data);
/// The same from the built-in resource.
engine::GameObject& Build(engine::Engine& engine);

}  // namespace DonutsScene
