/** @file scene.cpp Views of a scene's objects. */
#include "engine/scene.h"

#include "engine/game_object.h"

namespace engine {

// Builds a new list on each call, in stored order, of raw pointers that own nothing; objects
// already marked destroyed but still held by the scene are left out.
std::vector<GameObject*> Scene::objects() const {
    std::vector<GameObject*> result;
    for (const auto& object : objects_)
        if (!object->IsDestroyed()) result.push_back(object.get());
    return result;
}

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> result;
    for (const auto& object : objects_)
        if (!object->IsDestroyed() && !object->parent()) result.push_back(object.get());
    return result;
}

}  // namespace engine
