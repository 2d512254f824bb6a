/** @file destroy_self_on_load.cpp Destroys the object on its first frame. */
#include "core/destroy_self_on_load.h"

#include "engine/engine.h"

void DestroySelfOnLoad::Start() { engine::Engine::Current().Destroy(gameObject()); }
