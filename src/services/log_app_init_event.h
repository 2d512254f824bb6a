/** @file log_app_init_event.h The analytics report that the online load has set the player's profile. */
#pragma once

#include "core/event.h"

class LogAppInitEvent : public Events::Event {
public:
    static constexpr const char* ID = "LogAppInit";
    LogAppInitEvent() : Event(ID) {}
};
