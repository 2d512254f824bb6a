/** @file free_ride_race_controller.cpp The free ride's car on its spawn points. */
#include "race/kinds/free_ride_race_controller.h"

#include "audio/car_audio_free_ride_controller.h"
#include "cameras/follow/free_race_camera_advanced.h"
#include "car/drive/free_ride_car.h"
#include "core/console.h"
#include "core/service_locator.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/pose_math.h"
#include "engine/physics/rigidbody.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/kinds/free_ride_player_spawns_controller.h"
#include "state/application_manager.h"
#include "state/global_data.h"

// Makes the free ride's car once in Start, sets it on a spawn point, aims the follow camera at it
// and then watches its height in Update. Start ends by setting either isInitialized or isFailed,
// and Wait holds other routines until one of them is set. The spawns controller is looked up once,
// in Start, so it has to be registered by then; without it the car stays where it was made and
// Update does nothing.
FreeRideRaceController::FreeRideRaceController() = default;
// Defined here because deleting the car through its unique_ptr needs the complete FreeRideCar
// type, which the header just forward-declares.
FreeRideRaceController::~FreeRideRaceController() = default;

void FreeRideRaceController::Awake() { ServiceLocator::Register<FreeRideRaceController>(this); }

void FreeRideRaceController::OnDestroy() {
    if (ServiceLocator::Resolve<FreeRideRaceController>() == this) ServiceLocator::Deregister<FreeRideRaceController>();
    if (car_) car_->Destroy();
    car_.reset();
}

void FreeRideRaceController::Start() {
    isInitialized = false;
    const auto data = GlobalData::UserProfile ? UserProfileExtensions::GetActiveCar(*GlobalData::UserProfile) : nullptr;
    if (!data) {
        // Ends the loop in Wait, which would otherwise go on for as long as the controller lives.
        isFailed = true;
        Console::Error("[FreeRideRaceController] the profile has no active car to ride");
        return;
    }
    CarVisualSettings settings;
    settings.carLightType = CarLightTypes::All;
    settings.bodyTextureResolution = 2048;
    settings.multiplerLightF = 0.5f;
    settings.multiplerLightR = 0.3f;
    car_ = std::make_unique<FreeRideCar>(*data, settings);
    car_->Compile();
    car_->Parent(&gameObject());
    if (engine::GameObject* object = car_->gameObject()) object->AddComponent<CarAudioFreeRideController>().Init(*car_);
    auto* points = ServiceLocator::Resolve<FreeRidePlayerSpawnsController>();
    // Kept as a handle, so that PlaceOnSpawn and Update notice when the spawns controller is gone.
    pointsController = points ? points->GetHandle<FreeRidePlayerSpawnsController>() : engine::Handle<FreeRidePlayerSpawnsController>();
    PlaceOnSpawn();
    FreeRaceCameraAdvanced::Target(car_->gameObject());
    // Set last, so that a routine in Wait goes on with the car already placed and the camera on
    // it.
    isInitialized = true;
}

void FreeRideRaceController::PlaceOnSpawn() {
    FreeRidePlayerSpawnsController* points = pointsController.Get();
    engine::GameObject* object = car_ ? car_->gameObject() : nullptr;
    if (!points || !object) return;
    const engine::PhysicsPose pose = engine::PoseMath::Of(points->GetPoint());
    engine::PoseMath::Place(*object, pose.position, pose.rotation);
    // The body follows at once, so the next step does not carry the car from where it fell.
    if (auto* body = object->GetComponent<engine::Rigidbody>()) body->SetPose(pose.position, pose.rotation);
}

void FreeRideRaceController::Update() {
    engine::GameObject* object = car_ ? car_->gameObject() : nullptr;
    if (!object || !pointsController) return;
    // With the limit at -10, a car at height -10.5 is put back and one at exactly -10 is not.
    if (engine::PoseMath::Of(*object).position.y < kFallHeight) PlaceOnSpawn();
}

engine::Routine FreeRideRaceController::Wait() {
    // The controller may be destroyed while the routine is suspended, so the flags are read
    // through a handle that is tested first; a lost controller ends the wait too.
    auto self = GetHandle<FreeRideRaceController>();
    while (self && !self->isInitialized && !self->isFailed) co_yield nullptr;
}

void FreeRideRaceController::Pause() {
    ApplicationManager::Pause();
    // Sound is silenced separately from the application's pause, and the check allows a call while
    // no engine exists.
    if (engine::Engine::Exists()) engine::Engine::Current().audio().listenerPaused = true;
}

void FreeRideRaceController::Unpause() {
    ApplicationManager::Unpause();
    if (engine::Engine::Exists()) engine::Engine::Current().audio().listenerPaused = false;
}
