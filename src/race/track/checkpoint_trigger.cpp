/** @file checkpoint_trigger.cpp The checkpoint zone's model. */
#include "race/track/checkpoint_trigger.h"

#include <string>

#include "core/resources_manager.h"
#include "engine/game_object.h"

void CheckpointTrigger::Init() {
    prizeObject = ResourcesManager::InstantiateTemplate(&gameObject(), std::string(MODEL_URI) + "Checkpoint");
    if (!prizeObject) return;
    prizeObject->SetParent(&gameObject());
    prizeObject->transform().localPosition = {0, 1.1f, 0};
}
