/** @file road_trigger_events.h The events zones raise on the global bus when a car reaches them. */
#pragma once

#include <string>

#include "core/event.h"
#include "race/race_bonus_prize.h"

class CheckpointObtainedEvent : public Events::Event {
public:
    static constexpr const char* CHECKPOINT_OBTAINED = "CheckpointObtained";
    CheckpointObtainedEvent() : Event(CHECKPOINT_OBTAINED) {}
};

class PrizeObtainedEvent : public Events::Event {
public:
    static constexpr const char* PRIZE_OBTAINED = "PrizeObtained";
    explicit PrizeObtainedEvent(RaceBonusPrize prize) : Event(PRIZE_OBTAINED), prize(std::move(prize)) {}
    const RaceBonusPrize& Prize() const { return prize; }

private:
    RaceBonusPrize prize;
};

/// "run" releases the traffic cars of a zone, "REMOVE" takes them off the road.
class TrafficTriggerEvent : public Events::Event {
public:
    static constexpr const char* RUN = "run";
    static constexpr const char* REMOVE = "REMOVE";
    TrafficTriggerEvent(std::string name, int id) : Event(std::move(name)), id(id) {}
    int Id() const { return id; }

private:
    int id = -1;
};
