/** @file free_ride_scene.h The free ride's island, "NewIsland_freeride", as a scene builder. */
#pragma once

#include <memory>
#include <vector>

namespace engine {
class BezierSpline;
class Engine;
struct Vector3;
}  // namespace engine

namespace FreeRideScene {

inline constexpr const char* kName = "NewIsland_freeride";

/// The island's roads: a ring of four long straights with rounded corners, and two straight
/// roads across it that meet in the middle.
std::vector<std::shared_ptr<const engine::BezierSpline>> Roads();

/// The scene: the free ride controller, twelve player spawn points, thirty prize points, the
/// traffic on the roads and the follow camera. Each spawn point faces along its road with prize
/// points ahead of it on the same straight. The prize and traffic templates are registered
/// when the scene is built.
void Register(engine::Engine& engine);

}  // namespace FreeRideScene
