/** @file loading_progress_event.h How far the game load has come, in percent. */
#pragma once

#include "core/event.h"

class LoadingProgressEvent : public Events::Event {
public:
    static constexpr const char* ID = "LoadingProgressEvent";
    explicit LoadingProgressEvent(int persentDone) : Event(ID), persentDone(persentDone) {}
    int persentDone;
};
