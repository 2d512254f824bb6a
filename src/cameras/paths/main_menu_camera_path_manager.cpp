/** @file main_menu_camera_path_manager.cpp Following the menu car and the menu camera's commands. */
#include "cameras/paths/main_menu_camera_path_manager.h"

#include "cameras/paths/main_menu_camera_path_event.h"
#include "car/look/places/map_menu_car_place_controller.h"
#include "core/event_manager.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "engine/world_pose.h"

namespace {
// Drives the path player by bus commands and keeps its object on the menu car, so the recorded
// paths, which are local to that object, travel with the car. It listens from OnEnable to
// OnDisable, and LateUpdate copies the car's pose before it lets the base class step.
Events::EventHandler Handler(MainMenuCameraPathManager* player) {
    return Events::EventHandler::Bind(player, &MainMenuCameraPathManager::OnCameraPathForBus);
}
}  // namespace

// A search that finds nothing is not remembered, so the next call searches again.
MainMenuCameraPathManager* MainMenuCameraPathManager::Instance() {
    if (!instance_) instance_ = engine::Engine::Current().FindObjectOfType<MainMenuCameraPathManager>();
    return instance_;
}

void MainMenuCameraPathManager::Awake() {
    // Data set beforehand is kept. Init comes after, since it computes the lengths of whatever is
    // loaded.
    if (!data) data = CameraPathDataAsset::LoadBuiltIn(kDataPath);
    Init();
    if (MapMenuCarPlaceController::IsInstantiated())
        carPlace = MapMenuCarPlaceController::Instance()->GetHandle<MapMenuCarPlaceController>();
}

void MainMenuCameraPathManager::OnEnable() { EventManager::AddEventListener(MainMenuCameraPathEvent::ID, Handler(this)); }

void MainMenuCameraPathManager::OnDisable() {
    EventManager::RemoveEventListener(MainMenuCameraPathEvent::ID, Handler(this));
    // Pausing keeps the sample and the time, so a Resume command after enabling goes on from here.
    PausePath();
}

void MainMenuCameraPathManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void MainMenuCameraPathManager::OnCameraPathForBus(Events::Event& e) {
    auto* command = dynamic_cast<MainMenuCameraPathEvent*>(&e);
    if (!command) return;
    switch (command->Phase) {
        case CameraPathPhase::Play: PlayPath(); break;
        case CameraPathPhase::Pause: PausePath(); break;
        case CameraPathPhase::Resume: ResumePath(); break;
        case CameraPathPhase::Stop: StopPath(); break;
    }
}

void MainMenuCameraPathManager::LateUpdate() {
    // The car place may not exist yet at Awake, so the lookup repeats until the handle holds one.
    if (!carPlace && MapMenuCarPlaceController::IsInstantiated())
        carPlace = MapMenuCarPlaceController::Instance()->GetHandle<MapMenuCarPlaceController>();
    if (auto* place = carPlace.Get())
        if (const auto& car = place->CurrentCar())
            if (engine::GameObject* object = car->gameObject()) {
                engine::WorldPose::SetPosition(gameObject(), engine::WorldPose::Position(*object));
                engine::WorldPose::SetRotation(gameObject(), engine::WorldPose::Rotation(*object));
            }
    // Step comes after the pose is copied, because Place reads this object's pose; the other way
    // round the camera would trail the car by a frame.
    if (IsPlaying() && !IsPaused()) Step(engine::Time::DeltaTime());
}
