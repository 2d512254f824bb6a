/** @file test_scenes.h The testers' scenes that carry one test component each; no screen opens them. */
#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace TestScenes {

/// The scene the test components' exit buttons load: the game's start-up scene.
const std::string& ExitScene();

/// Registers "KeywordsTest", "TestNicknameGenerator", "TestTouchController", "TestMinimap",
/// "ExampleInfiniteScroller", "TestMassiveCarPlace", "CarBuilder", "TestSpinMaterial",
/// "TestWheels", "TestVertexColor" and "GetMeshInfo"; `exitScene` is what their exit buttons load.
void Register(engine::Engine& engine, const std::string& exitScene);

}  // namespace TestScenes
