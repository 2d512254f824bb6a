/** @file race_phase_changed_event.cpp Announcing a phase on the cached event. */
#include "car/drive/race_phase_changed_event.h"

#include "core/event_manager.h"

// Sends a phase on the cached event, or on a local one when a listener calls back in during that
// dispatch.
void RacePhaseChangedEvent::Announce(RacePhaseChangedEvent& cache, bool& announcing, RacePhase phase) {
    if (announcing) {
        RacePhaseChangedEvent nested;
        nested.Phase = phase;
        EventManager::DispatchEvent(nested);
        return;
    }
    // The destructor clears the flag even when a listener throws; a flag left set would keep
    // sending later phases down the nested path.
    struct Announcing {
        bool& flag;
        explicit Announcing(bool& f) : flag(f) { flag = true; }
        ~Announcing() { flag = false; }
    } guard(announcing);
    cache.Phase = phase;
    EventManager::DispatchEvent(cache);
}
