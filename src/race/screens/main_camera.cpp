/** @file main_camera.cpp Finding the race camera's camera. */
#include "race/screens/main_camera.h"

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "race/screens/camera/race_camera.h"

namespace MainCamera {

// Searches for the RaceCamera on every call and caches nothing; null also results without an
// engine or without a Camera on the RaceCamera's object.
engine::Camera* Get() {
    if (!engine::Engine::Exists()) return nullptr;
    RaceCamera* race = engine::Engine::Current().FindObjectOfType<RaceCamera>();
    return race ? race->gameObject().GetComponent<engine::Camera>() : nullptr;
}

}  // namespace MainCamera
