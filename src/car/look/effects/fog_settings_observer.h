/** @file fog_settings_observer.h The scene fog from the user settings: the track value on the race screen, the menu value elsewhere. */
#pragma once

#include "car/look/effects/settings_observer.h"

class FogSettingsObserver : public SettingsObserver {
protected:
    void Apply(const GameSettings& settings) override;
};
