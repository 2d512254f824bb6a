/** @file autorace_cutscene_controller.h The autorace's short motion of the player's car in a series menu scene. */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "career/cutscene_menu_autorace_config_asset.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"

class Car;
class CameraIdleAnimationDefault;
namespace engine {
class Camera;
class GameObject;
}  // namespace engine

/// Sits in the menu scene beside a series camera; its own pose anchors the motion and the camera.
/// The asset is read from its resource when the cutscene wakes, unless one is set.
class AutoraceCutsceneController : public engine::Component {
public:
    std::optional<CutsceneMenuAutoraceConfigAsset> asset;
    engine::Handle<engine::GameObject> camera;
    engine::Handle<engine::GameObject> target;
    engine::Handle<engine::GameObject> targetBody;
    engine::Handle<engine::GameObject> parent;
    engine::Handle<CameraIdleAnimationDefault> idleAnimation;
    bool disableIdleAnimation = true;
    std::string sound;

    engine::Routine Animate(bool win, engine::GameObject* cameraObject, std::shared_ptr<Car> car);
    engine::Routine Animation(const CarCutsceneMenuAutoraceItem& item);
    void ClearIdleAnimation();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Car> car_;
};
