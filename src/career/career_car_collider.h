/** @file career_car_collider.h The menu car's camera settings asked for by the trigger volumes it enters. */
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/physics/contact_listener.h"

/// On a trigger volume of the menu scene: the camera setting the menu car asks for there.
class CareerCameraTrigger : public engine::Component {
public:
    std::string cameraSetting = "default";
};

/// Added to the menu car: asks for the camera setting of each trigger volume it enters.
class CareerCarCollider : public engine::Component, public engine::ContactListener {
public:
    void OnTriggerEnter(engine::BoxCollider& other) override;
};
