/** @file log_app_basic_event.h The analytics request that any subsystem dispatches on the bus. */
#pragma once

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/event.h"
#include "services/log_app_event_type.h"

class LogAppBasicEvent : public Events::Event {
public:
    static constexpr const char* ID = "LogAppBasic";
    using Table = std::map<std::string, nlohmann::json>;

    explicit LogAppBasicEvent(LogAppEventType eventType, std::optional<float> sum = std::nullopt,
                              Table parameters = {}, Table argumentParameters = {})
        : Event(ID),
          EventType(eventType),
          Sum(sum),
          Parameters(std::move(parameters)),
          ArgumentParameters(std::move(argumentParameters)) {}

    LogAppEventType EventType;
    std::optional<float> Sum;
    Table Parameters;
    Table ArgumentParameters;
};
