/** @file track_scenes.h The track scenes of the built-in tracks and the templates of what stands on their roads. */
#pragma once

#include <string>
#include <vector>

class Configurations;
struct TrackConfig;
namespace engine {
class Engine;
}

namespace TrackScenes {

inline constexpr const char* kTimesOfDay[] = {"day", "evening", "night"};

/// "Finish", "FinishBarrel", the prizes, the nitro lane, the checkpoint, one traffic car per
/// prefab named and the obstacles the track files name; templates already registered stay.
void RegisterTemplates(const std::vector<std::string>& trafficPrefabs);

/// "{scene}_day", "_evening" and "_night" for every scene of the rows: the track's controllers
/// and the road borders of every road the rows give that scene.
void Register(engine::Engine& engine, const std::vector<TrackConfig>& tracks);

/// The game's start-up, once the configuration is in place: the templates with a traffic car
/// for every `Traffic` row's prefab, and the scenes of every `Tracks` row. Called again after
/// the configuration changed, it replaces the scene builders and adds missing templates.
void Register(engine::Engine& engine, const Configurations& configurations);

}  // namespace TrackScenes
