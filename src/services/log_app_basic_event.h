/** @file log_app_basic_event.h The analytics request that any subsystem dispatches on the bus. */
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

    /// Argument parameters whose key order the receiver must keep (a sorted table loses it).
    using OrderedTable = std::vector<std::pair<std::string, nlohmann::json>>;
    static LogAppBasicEvent WithOrderedArguments(LogAppEventType eventType, const OrderedTable& arguments) {
        LogAppBasicEvent event(eventType);
        for (const auto& [key, value] : arguments) {
            if (!event.ArgumentParameters.contains(key)) event.ArgumentOrder.push_back(key);
            event.ArgumentParameters[key] = value;
        }
        return event;
    }

    LogAppEventType EventType;
    std::optional<float> Sum;
    Table Parameters;
    Table ArgumentParameters;
    /// Keys of `ArgumentParameters` in the order they were given; empty when none was.
    std::vector<std::string> ArgumentOrder;

    /// The argument parameters in their given order; keys given no order follow, sorted.
    OrderedTable OrderedArgumentParameters() const {
        OrderedTable ordered;
        for (const auto& key : ArgumentOrder)
            if (auto it = ArgumentParameters.find(key); it != ArgumentParameters.end()) ordered.emplace_back(key, it->second);
        for (const auto& [key, value] : ArgumentParameters)
            if (std::find(ArgumentOrder.begin(), ArgumentOrder.end(), key) == ArgumentOrder.end())
                ordered.emplace_back(key, value);
        return ordered;
    }
};
