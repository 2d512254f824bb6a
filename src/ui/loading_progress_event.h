/** @file loading_progress_event.h How far the game load has come, in percent. */
#pragma once

#include "app/event.h"

class LoadingProgressEvent : public Events::Event {
public:
    static constexpr const char* ID = "LoadingProgress";
    explicit LoadingProgressEvent(float progress) : Event(ID), Progress(progress) {}
    float Progress;
};
