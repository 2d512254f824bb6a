/** @file camera_paths_scene.h The menu scene's two camera path players. */
#pragma once

#include "engine/engine.h"

namespace CameraPathsScene {

inline constexpr const char* kClaimDataPath = "CameraPaths/Claim";
/// The scene objects it looks for.
inline constexpr const char* kClaimPlace = "ClaimCarPlace";
inline constexpr const char* kClaimCamera = "ClaimCamera";
inline constexpr const char* kMenuCamera = "MenuCamera";
/// The claim's player object.
inline constexpr const char* kClaimPath = "ClaimCameraPath";

/// Puts the claim's player at the claim place, moving the claim camera, and makes the main
/// menu's looping player, moving the menu camera; returns the latter, for the map's item group.
/// Call once the places and cameras are in.
engine::GameObject& AddToMenuScene(engine::Engine& engine);

}  // namespace CameraPathsScene
