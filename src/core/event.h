/** @file event.h The base of every event on a bus, and the event with an untyped payload. */
#pragma once

#include <any>
#include <string>

namespace Events {

/// Senders own their events and may reuse one object for many dispatches: listeners copy what
/// they keep and never hold the event.
class Event {
public:
    explicit Event(std::string type) : type(std::move(type)) {}
    virtual ~Event() = default;
    const std::string& Type() const { return type; }

protected:
    std::string type;
};

class EventWithData : public Event {
public:
    EventWithData(std::string type, std::any data) : Event(std::move(type)), Data(std::move(data)) {}
    std::any Data;
};

}  // namespace Events
