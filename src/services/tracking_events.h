/** @file tracking_events.h The events of the tracking's own bus, which the analytics adapters hear. */
#pragma once

#include <utility>

#include "core/event.h"
#include "services/log_app_event_type.h"
#include "services/tracking_basic_data.h"

/* Carries signals and records from TrackingManager to listeners on its own bus. The init event has
   no data, while the other two own a record moved into them, together with its type. Listeners
   subscribe under the ID that each constructor hands to the base class. */
class TrackingInitEvent : public Events::Event {
public:
    static constexpr const char* ID = "TrackingInit";
    TrackingInitEvent() : Event(ID) {}
};

class TrackingBasicEvent : public Events::Event {
public:
    static constexpr const char* ID = "TrackingBasic";
    TrackingBasicEvent(LogAppEventType type, TrackingBasicData data) : Event(ID), EventType(type), Data(std::move(data)) {}
    LogAppEventType EventType;
    TrackingBasicData Data;
};

class TrackingPurchaseEvent : public Events::Event {
public:
    static constexpr const char* ID = "TrackingPurchase";
    TrackingPurchaseEvent(LogAppEventType type, TrackingPurchaseData data)
        : Event(ID), EventType(type), Data(std::move(data)) {}
    LogAppEventType EventType;
    /* Held as the derived type, since a plain TrackingBasicData would slice off Product. */
    TrackingPurchaseData Data;
};
