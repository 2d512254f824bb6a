/** @file camera_paths_scene.cpp Placing the camera path players in the menu scene. */
#include "cameras/paths/camera_paths_scene.h"

#include "cameras/paths/camera_path_manager.h"
#include "cameras/paths/main_menu_camera_path_manager.h"
#include "engine/camera.h"
#include "engine/world_pose.h"

namespace CameraPathsScene {

namespace {
// By name: the scene's singletons register only once its build ends.
engine::Handle<engine::Camera> CameraOf(engine::Engine& e, const char* name) {
    engine::GameObject* object = e.Find(name);
    auto* camera = object ? object->GetComponent<engine::Camera>() : nullptr;
    return camera ? camera->GetHandle<engine::Camera>() : engine::Handle<engine::Camera>{};
}
}  // namespace

engine::GameObject& AddToMenuScene(engine::Engine& e) {
    if (engine::GameObject* place = e.Find(kClaimPlace)) {
        // Beside the place, in its pose: the place destroys its children with every car it shows.
        engine::GameObject& claim = e.CreateObject(kClaimPath);
        engine::WorldPose::SetPosition(claim, engine::WorldPose::Position(*place));
        engine::WorldPose::SetRotation(claim, engine::WorldPose::Rotation(*place));
        auto& player = claim.AddComponent<CameraPathManager>();
        player.data = CameraPathDataAsset::LoadBuiltIn(kClaimDataPath);
        player.Init();
        player.currentCamera = CameraOf(e, kClaimCamera);
    }
    engine::GameObject& menu = e.CreateObject("MainMenuCameraPath");
    auto& player = menu.AddComponent<MainMenuCameraPathManager>();
    player.isLoop = true;
    player.currentCamera = CameraOf(e, kMenuCamera);
    return menu;
}

}  // namespace CameraPathsScene
