/** @file donuts_scene.cpp Building the donuts place's objects. */
#include "race/kinds/donuts_scene.h"

#include <string>

#include "cameras/follow/donuts_camera.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "race/kinds/donuts_minigame_controller.h"
#include "race/kinds/donuts_scene_data.h"

namespace DonutsScene {

namespace {

// Builds the donuts place as one root object whose children carry the points, the moving centre
// and the camera, and gives the controller on the root a handle to each. The overload without data
// loads the built-in resource and passes it to the other one. Child poses are set in the root's
// frame, so the place moves as a whole with its root.
engine::GameObject& Child(engine::Engine& e, engine::GameObject& parent, const std::string& name,
                          const DonutsScenePoint& at) {
    engine::GameObject& object = e.CreateObject(name);
    object.SetParent(&parent);
    object.transform().localPosition = at.position;
    object.transform().localRotation = engine::Quaternion::Euler(0, at.yaw, 0);
    return object;
}

}  // namespace

engine::GameObject& Build(engine::Engine& e, const DonutsSceneData& data) {
    engine::GameObject& root = e.CreateObject(kObjectName);
    auto& game = root.AddComponent<DonutsMinigameController>();
    game.dontFailed = data.dontFailed;
    game.curvesConfig = data.curvesConfig;
    game.drift1Point = Child(e, root, "Drift1Point", data.drift1Point).GetHandle();
    // Names count from 1 while the vector counts from 0: "Drift2Point1" is drift2Points[0].
    for (std::size_t i = 0; i < data.drift2Points.size(); ++i)
        game.drift2Points.push_back(
            Child(e, root, "Drift2Point" + std::to_string(i + 1), data.drift2Points[i])
                .GetHandle());
    // Starts on the pose of the one-point centre but is an object of its own, so moving it leaves
    // drift1Point where it is.
    game.epicenter = Child(e, root, "Epicenter", data.drift1Point).GetHandle();
    engine::GameObject& camera = Child(e, root, "DonutsCamera", {data.cameraPosition, 0});
    camera.AddComponent<engine::Camera>();
    game.donutsCamera = camera.AddComponent<DonutsCamera>().GetHandle<DonutsCamera>();
    return root;
}

engine::GameObject& Build(engine::Engine& e) {
    return Build(e, DonutsSceneData::LoadBuiltIn());
}

}  // namespace DonutsScene
