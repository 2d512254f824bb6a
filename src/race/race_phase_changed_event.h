/** @file race_phase_changed_event.h The race phase moving on, on the global bus. */
#pragma once

#include "core/event.h"
#include "race/race_phase.h"

/// The race controller re-sends one object on every change: read `Phase` at once, copy it to keep it.
class RacePhaseChangedEvent : public Events::Event {
public:
    static constexpr const char* RACE_PHASE_CHANGED = "RacePhaseChanged";
    RacePhaseChangedEvent() : Events::Event(RACE_PHASE_CHANGED) {}
    RacePhase Phase = RacePhase::Init;
};
