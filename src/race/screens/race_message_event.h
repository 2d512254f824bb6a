/** @file race_message_event.h A message for the race message log, sent by the HUD panels. */
#pragma once

#include <string>
#include <vector>

#include "core/event.h"
#include "race/screens/race_event_message_type.h"

class RaceMessageEvent : public Events::Event {
public:
    static constexpr const char* ID = "RaceMessageEvent";
    RaceMessageEvent(RaceEventMessageType type, std::vector<std::string> parameters)
        : Events::Event(ID), messageType(type), parameters(std::move(parameters)) {}
    RaceEventMessageType messageType;
    std::vector<std::string> parameters;
};
