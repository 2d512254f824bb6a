/** @file log_app_error_event.h The analytics report of a failure the player met. */
#pragma once

#include <map>
#include <string>

#include "core/event.h"
#include "services/log_app_event_type.h"

class LogAppErrorEvent : public Events::Event {
public:
    static constexpr const char* ID = "LogAppError";
    using Table = std::map<std::string, std::string>;

    explicit LogAppErrorEvent(Table parameters) : Event(ID), Parameters(std::move(parameters)) {}

    LogAppEventType EventType = LogAppEventType::Error;
    Table Parameters;
};
