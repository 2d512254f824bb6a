/** @file main_menu_camera_path_event.h The menu camera's command to the main menu's camera path player. */
#pragma once

#include "core/event.h"

enum class CameraPathPhase { Play = 0, Pause = 1, Resume = 2, Stop = 3 };

class MainMenuCameraPathEvent : public Events::Event {
public:
    static constexpr const char* ID = "MainMenuCameraPath";
    explicit MainMenuCameraPathEvent(CameraPathPhase phase) : Event(ID), Phase(phase) {}
    CameraPathPhase Phase;
};
