/** @file camera_change_setting_event.h Asks the menu camera for another of its settings. */
#pragma once

#include <string>

#include "core/event.h"

class CameraChangeSettingEvent : public Events::Event {
public:
    static constexpr const char* ID = "CameraChangeSettingEvent";
    explicit CameraChangeSettingEvent(std::string setting) : Event(ID), settings(std::move(setting)) {}
    std::string settings;
};
