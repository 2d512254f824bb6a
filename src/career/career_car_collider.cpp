/** @file career_car_collider.cpp Asking for the camera setting of an entered trigger volume. */
#include "career/career_car_collider.h"

#include "cameras/orbit/camera_change_setting_event.h"
#include "core/event_manager.h"
#include "engine/game_object.h"
#include "engine/physics/box_collider.h"

void CareerCarCollider::OnTriggerEnter(engine::BoxCollider& other) {
    auto* trigger = other.gameObject().GetComponent<CareerCameraTrigger>();
    if (!trigger) return;
    CameraChangeSettingEvent change(trigger->cameraSetting);
    EventManager::DispatchEvent(change);
}
