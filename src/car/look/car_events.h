/** @file car_events.h The events a built car hears on its own dispatcher. */
#pragma once

#include "core/event.h"

/// A switch of one of the car's light groups or of its idle smoke.
class CarSwitchEvent : public Events::Event {
public:
    CarSwitchEvent(const char* id, bool active) : Events::Event(id), Active(active) {}
    bool Active;
};

class BrakeLightEvent : public CarSwitchEvent {
public:
    static constexpr const char* ID = "BrakeLightEvent";
    explicit BrakeLightEvent(bool active) : CarSwitchEvent(ID, active) {}
};

class FrontLightEvent : public CarSwitchEvent {
public:
    static constexpr const char* ID = "FrontLightEvent";
    explicit FrontLightEvent(bool active) : CarSwitchEvent(ID, active) {}
};

class ParkingLightEvent : public CarSwitchEvent {
public:
    static constexpr const char* ID = "ParkingLightEvent";
    explicit ParkingLightEvent(bool active) : CarSwitchEvent(ID, active) {}
};

class IdleSmokeActiveEvent : public CarSwitchEvent {
public:
    static constexpr const char* ID = "IdleSmokeActiveEvent";
    explicit IdleSmokeActiveEvent(bool active) : CarSwitchEvent(ID, active) {}
};

/// Tyre smoke of the car on or off.
class SmokePlayEvent : public CarSwitchEvent {
public:
    static constexpr const char* ID = "SmokePlayEvent";
    explicit SmokePlayEvent(bool active) : CarSwitchEvent(ID, active) {}
};

/// An exhaust pop whose length is drawn between the two times (seconds).
class GearShiftPlayEvent : public Events::Event {
public:
    static constexpr const char* ID = "GearShiftPlay";
    GearShiftPlayEvent(float minTime, float maxTime) : Events::Event(ID), MinTime(minTime), MaxTime(maxTime) {}
    float MinTime;
    float MaxTime;
};
