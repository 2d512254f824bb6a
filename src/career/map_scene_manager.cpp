/** @file map_scene_manager.cpp Switching the menu scene's objects, and its camera triggers. */
#include "career/map_scene_manager.h"

#include <algorithm>

#include "cameras/orbit/camera_change_setting_event.h"
#include "core/event_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/box_collider.h"

// Shows and hides scene objects by screen type, and turns a car's entry into a camera trigger into
// a settings event. Awake rebuilds the list of item handles, and PrepareScene works from that list
// instead of searching the scene again.
void MapSceneManager::Awake() {
    Singleton::Awake();
    objects.clear();
    for (auto* item : engine::Engine::Current().FindObjectsOfType<MapSceneManagerItemController>())
        objects.push_back(item->GetHandle<MapSceneManagerItemController>());
}

void MapSceneManager::PrepareScene(MapSceneManagerItemType screenType) {
    std::vector<engine::GameObject*> show;
    std::vector<engine::GameObject*> hide;
    for (const auto& handle : objects) {
        MapSceneManagerItemController* item = handle.Get();
        // An item destroyed since the list was built resolves to null and is passed over.
        if (!item) continue;
        const auto& kinds = item->screenTypes;
        (std::find(kinds.begin(), kinds.end(), screenType) != kinds.end() ? show : hide).push_back(&item->gameObject());
    }
    // Hiding comes before showing, so objects of the old and new screen are not switched on
    // together by this call. An item with no screen types is hidden on every screen.
    for (auto* object : hide) object->SetActive(false);
    for (auto* object : show) object->SetActive(true);
}

void CareerCarCollider::OnTriggerEnter(engine::BoxCollider& other) {
    auto* trigger = other.gameObject().GetComponent<CareerCameraTrigger>();
    if (!trigger) return;
    CameraChangeSettingEvent change(trigger->cameraSetting);
    EventManager::DispatchEvent(change);
}
