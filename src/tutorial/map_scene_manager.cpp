/** @file map_scene_manager.cpp Switching the menu scene's objects. */
#include "tutorial/map_scene_manager.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/game_object.h"

// Collects the scene's switchable items once on waking, then turns their objects on or off to suit
// the requested screen type.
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
        // An item destroyed since Awake leaves an empty handle and is skipped.
        if (!item) continue;
        const auto& kinds = item->screenTypes;
        (std::find(kinds.begin(), kinds.end(), screenType) != kinds.end() ? show : hide).push_back(&item->gameObject());
    }
    // Hiding comes first, so old and new objects are not active together, and an object found in
    // both lists ends up shown.
    for (auto* object : hide) object->SetActive(false);
    for (auto* object : show) object->SetActive(true);
}
