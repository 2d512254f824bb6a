/** @file race_action_record_event.h A driver action the player's input took, for the recorder. */
#pragma once

#include "car/drive/race_action_data.h"
#include "core/event.h"

class RaceActionRecordEvent : public Events::Event {
public:
    static constexpr const char* ID = "RaceRecordAction";
    explicit RaceActionRecordEvent(RaceActionData data) : Events::Event(ID), Data(data) {}
    RaceActionData Data;
};
