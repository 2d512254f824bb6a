/** @file telemetry_resource_event.h "TelemetryResourceEvent": a resource the player received, for analytics. */
#pragma once

#include "core/event.h"
#include "profile/economy_data.h"

class TelemetryResourceEvent : public Events::Event {
public:
    static constexpr const char* ID = "TelemetryResourceEvent";
    explicit TelemetryResourceEvent(DataModel::ResourceTelemetryData data) : Event(ID), Data(std::move(data)) {}

    DataModel::ResourceTelemetryData Data;
};
