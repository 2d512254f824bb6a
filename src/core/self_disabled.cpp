/** @file self_disabled.cpp The timer that deactivates the object. */
#include "core/self_disabled.h"

#include "engine/game_object.h"

void SelfDisabled::OnEnable() {
    // Enabling again restarts the full time.
    StopAllRoutines();
    StartRoutine(DisableLater());
}

engine::Routine SelfDisabled::DisableLater() {
    co_yield engine::WaitForSeconds(lifetime);
    gameObject().SetActive(false);
}
