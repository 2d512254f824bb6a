/** @file component.cpp Enabling and the routines a component owns. */
#include "engine/component.h"

#include "engine/engine.h"
#include "engine/game_object.h"

namespace engine {

// Switches a component on and off and passes its routine calls to the current engine. The flag
// changes at once, but a callback runs only for an awake component on an active object, and
// `enabledCalled_` keeps OnEnable and OnDisable alternating.
void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Before Awake only the flag is kept; `Engine::EnableIfLive` reads it later.
    if (destroyed_ || !awoken_ || !owner_->activeInHierarchy()) return;
    if (value && !enabledCalled_) {
        enabledCalled_ = true;
        OnEnable();
    } else if (!value && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) { return Engine::Current().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { Engine::Current().StopRoutine(id); }
void Component::StopAllRoutines() { Engine::Current().StopRoutinesOf(*this); }

}  // namespace engine
