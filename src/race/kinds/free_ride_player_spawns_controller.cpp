/** @file free_ride_player_spawns_controller.cpp Picking a spawn point for the free ride's car. */
#include "race/kinds/free_ride_player_spawns_controller.h"

#include "core/extensions.h"
#include "core/service_locator.h"
#include "engine/game_object.h"

// Picks a random spawn point for the car and offers itself through the service locator between
// enabling and disabling. A picked handle whose object is gone also gives the component's own
// object.
engine::GameObject& FreeRidePlayerSpawnsController::GetPoint() {
    engine::GameObject* point = Extensions::GetRandom(points).Get();
    return point ? *point : gameObject();
}

void FreeRidePlayerSpawnsController::OnEnable() {
    ServiceLocator::Register<FreeRidePlayerSpawnsController>(this);
}

void FreeRidePlayerSpawnsController::OnDisable() {
    // Removes just its own registration, so that of another instance stays.
    if (ServiceLocator::Resolve<FreeRidePlayerSpawnsController>() == this)
        ServiceLocator::Deregister<FreeRidePlayerSpawnsController>();
}
