/** @file set_active_input_event.h Locking and releasing the driver's input. */
#pragma once

#include "core/event.h"

class SetActiveInputEvent : public Events::Event {
public:
    static constexpr const char* ID = "SetActiveInput";
    explicit SetActiveInputEvent(bool active) : Events::Event(ID), Active(active) {}
    bool Active;
};
