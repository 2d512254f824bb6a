/** @file nitro_active_event.h A nitro burn starting or ending, on the car's own dispatcher. */
#pragma once

#include "core/event.h"

class NitroActiveEvent : public Events::Event {
public:
    static constexpr const char* ID = "NitroActive";
    NitroActiveEvent(bool active, bool super) : Events::Event(ID), Active(active), Super(super) {}
    bool Active;
    bool Super;  ///< the burn started from a full tank
};
