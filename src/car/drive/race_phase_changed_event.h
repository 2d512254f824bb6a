/** @file race_phase_changed_event.h The race phase moving on, on the global bus. */
#pragma once

#include "car/drive/race_phase.h"
#include "core/event.h"

/// The race controller re-sends one object on every change: read `Phase` at once, copy it to keep it.
class RacePhaseChangedEvent : public Events::Event {
public:
    static constexpr const char* RACE_PHASE_CHANGED = "RacePhaseChanged";
    RacePhaseChangedEvent() : Events::Event(RACE_PHASE_CHANGED) {}
    RacePhase Phase = RacePhase::Init;

    /// Sends the phase on a controller's cached event. A phase set while that event is still being
    /// announced (a listener answering it with the next phase at once) goes out on an event of its
    /// own, so the listeners still to hear the first one read the phase it announced.
    static void Announce(RacePhaseChangedEvent& cache, bool& announcing, RacePhase phase);
};
