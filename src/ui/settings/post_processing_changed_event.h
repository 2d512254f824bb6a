/** @file post_processing_changed_event.h The switch of the screen effects, for the car and scene effects that follow it. */
#pragma once

#include "core/event.h"

class PostProcessingChangedEvent : public Events::Event {
public:
    static constexpr const char* ID = "PostProcessingChanged";
    explicit PostProcessingChangedEvent(bool enabled) : Events::Event(ID), Enabled(enabled) {}
    bool Enabled;
};
