/** @file jammer_target_marker_controller.cpp Moving the jammer's target under the player's car. */
#include "race/screens/jammer_target_marker_controller.h"

#include <algorithm>

#include "car/drive/player_car.h"
#include "car/drive/player_car_control.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/world_pose.h"
#include "race/race_controller.h"
#include "race/screens/main_camera.h"

// Keeps the marker level with the player's car across the screen by projecting the car through the
// main camera. Awake fills in the handles that were left empty. Each frame Update collects the
// car's position, the canvas size and the camera, which ViewOf turns into a View, and gives them
// to Step. Step works out the next position from its arguments and dumpening without changing any
// state, and Update applies it. Without a target or a player control the marker stays where it is.
engine::ViewportProjection::View JammerTargetMarkerController::ViewOf(
    const engine::Camera* camera) {
    engine::ViewportProjection::View view;
    if (!camera) return view;
    auto& object = const_cast<engine::Camera*>(camera)->gameObject();
    view.position = engine::WorldPose::Position(object);
    view.rotation = engine::WorldPose::Rotation(object);
    view.fieldOfView = camera->fieldOfView;
    // The check prevents a division by zero and leaves the default aspect in place; 1920 by 1080
    // gives about 1.78.
    if (camera->pixelHeight > 0)
        view.aspect = static_cast<float>(camera->pixelWidth) / camera->pixelHeight;
    return view;
}

void JammerTargetMarkerController::Awake() {
    if (!target)
        if (auto* rect = gameObject().GetComponent<engine::ui::RectTransform>())
            target = rect->GetHandle<engine::ui::RectTransform>();
    if (!canvasRect) {
        // The search starts at the parent, and the nearest ancestor with a Canvas wins.
        engine::GameObject* up = gameObject().parent();
        while (up && !up->GetComponent<engine::ui::Canvas>()) up = up->parent();
        if (auto* rect = up ? up->GetComponent<engine::ui::RectTransform>() : nullptr)
            canvasRect = rect->GetHandle<engine::ui::RectTransform>();
    }
    // The race camera may not exist yet; Update tries again while the handle is empty.
    if (!targetCamera)
        if (engine::Camera* camera = MainCamera::Get())
            targetCamera = camera->GetHandle<engine::Camera>();
}

engine::ui::Vector2 JammerTargetMarkerController::Step(
    engine::ui::Vector2 current, const engine::Vector3& carPosition,
    const engine::ViewportProjection::View& camera, engine::ui::Vector2 canvasSize,
    float seconds) const {
    // Holding x within 4% and 96% of the width keeps the marker on screen when the car is out of
    // view.
    const float x = std::clamp(
        engine::ViewportProjection::WorldToViewportPoint(camera, carPosition).x, 0.04f, 0.96f);
    // Turns the viewport fraction into an offset from the canvas centre: on a width of 1000, 0.75
    // gives 250 and the limit 0.96 gives 460.
    const engine::ui::Vector2 wanted{x * canvasSize.x - canvasSize.x / 2, current.y};
    // With dumpening 10 a frame of 0.02 seconds covers a fifth of the gap; from 0.1 seconds on it
    // covers all of it, and the clamp prevents overshooting.
    const float t = std::clamp(dumpening * seconds, 0.0f, 1.0f);
    return current + (wanted - current) * t;
}

void JammerTargetMarkerController::Update() {
    engine::ui::RectTransform* rect = target.Get();
    RaceController* race = RaceController::Instance();
    PlayerCar* car = race ? race->GetPlayerCar() : nullptr;
    PlayerCarControl* player = car ? car->playerControl() : nullptr;
    if (!rect || !player) return;
    if (!targetCamera)
        if (engine::Camera* camera = MainCamera::Get())
            targetCamera = camera->GetHandle<engine::Camera>();
    const engine::ui::Rect canvas = canvasRect ? engine::ui::RectOf(canvasRect->gameObject())
                                               : engine::ui::RectOf(gameObject());
    rect->SetAnchoredPosition(Step(rect->anchoredPosition(), player->mainPositionFinal,
                                   ViewOf(targetCamera.Get()), {canvas.width(), canvas.height()},
                                   engine::Time::DeltaTime()));
}
