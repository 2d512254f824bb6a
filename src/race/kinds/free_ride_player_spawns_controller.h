/** @file free_ride_player_spawns_controller.h Where the free ride's car starts and comes back. */
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class GameObject;
}

/// Registered in the service locator while enabled.
class FreeRidePlayerSpawnsController : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> points;

    /// A random point; the component's own object when there is none.
    engine::GameObject& GetPoint();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
