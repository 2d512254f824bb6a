/** @file traffic_car_slalom_trigger.h One slalom gate beside a traffic car. */
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/physics/contact_listener.h"

enum class SideTypes { Front = 0, Back = 1, Left = 2, Right = 3 };

class TrafficCarControl;

/// The player's car passing through it, while its traffic car is not crashed, raises
/// "SlalomObtainedEvent" and hides every gate of that car, so a car yields one point per attempt.
class TrafficCarSlalomTrigger : public engine::Component, public engine::ContactListener {
public:
    static constexpr const char* SLALOM_OBTAINED = "SlalomObtainedEvent";

    bool isActive = false;
    SideTypes side = SideTypes::Front;
    TrafficCarControl* trafficCarControl = nullptr;
    std::vector<TrafficCarSlalomTrigger*> triggersList;  ///< every gate of the same car

    /// Shown exactly when configured active.
    void Reset() { gameObject().SetActive(isActive); }
    void OnTriggerEnter(engine::BoxCollider& other) override;

protected:
    void Start() override;
};
