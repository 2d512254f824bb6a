/** @file vignette_and_blur.cpp The effect's resource check and the main camera. */
#include "engine/vignette_and_blur.h"

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/game_object.h"

namespace engine {

// Stores whether all three shader ids are set, an answer as fresh as the last check, and finds the
// main camera by scanning the engine's objects.
bool VignetteAndBlur::CheckResources() {
    supported_ = vignetteShader != 0 && separableBlurShader != 0 && chromAberrationShader != 0;
    return supported_;
}

Camera* VignetteAndBlur::MainCamera() {
    for (GameObject* object : Engine::Current().AllObjects()) {
        if (!object->activeInHierarchy() || (object->name() != "Main Camera" && object->tag() != "MainCamera")) continue;
        // A matching object without a camera does not end the search.
        if (auto* camera = object->GetComponent<Camera>()) return camera;
    }
    return nullptr;
}

}  // namespace engine
