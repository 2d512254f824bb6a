/** @file crate4keys_loot_controller.cpp Emptying the loot holder. */
#include "economy/crate4keys_loot_controller.h"

#include "engine/engine.h"
#include "engine/game_object.h"

// Destroys the children of the items holder and ignores the crate row it is given; an empty handle
// does nothing.
void Crate4KeysLootController::Initialize(const LeagueCratesConfig&) {
    if (engine::GameObject* parent = itemsParent.Get())
        for (engine::GameObject* child : parent->children()) engine::Engine::Current().Destroy(*child);
}
