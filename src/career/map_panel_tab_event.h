/** @file map_panel_tab_event.h "MapPanelTabEvent": a tab of the map panel was chosen. */
#pragma once

#include "core/event.h"

class MapPanelTabEvent : public Events::Event {
public:
    static constexpr const char* ID = "MapPanelTabEvent";
    explicit MapPanelTabEvent(int tab) : Event(ID), Tab(tab) {}
    int Tab;
};
