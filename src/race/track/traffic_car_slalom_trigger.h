/** @file traffic_car_slalom_trigger.h One slalom gate beside a traffic car. */
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"

enum class SideTypes { Front = 0, Back = 1, Left = 2, Right = 3 };

class TrafficCarControl;

class TrafficCarSlalomTrigger : public engine::Component {
public:
    bool isActive = false;
    SideTypes side = SideTypes::Front;
    TrafficCarControl* trafficCarControl = nullptr;

    /// Shown exactly when configured active.
    void Reset() { gameObject().SetActive(isActive); }
};
