/** @file crate4keys_loot_controller.h A loot view of the four-keys crates that no feature opens. */
#pragma once

#include "engine/handle.h"
#include "ui/dialog_controller.h"

struct LeagueCratesConfig;

/// Only empties its holder.
class Crate4KeysLootController : public DialogController {
public:
    engine::Handle<engine::GameObject> itemsParent;
    void Initialize(const LeagueCratesConfig& _config);
};
