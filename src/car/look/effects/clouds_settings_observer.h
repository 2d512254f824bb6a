/** @file clouds_settings_observer.h Shows the scene's cloud objects exactly when clouds are switched on. */
#pragma once

#include <vector>

#include "car/look/effects/settings_observer.h"
#include "engine/game_object.h"

class CloudsSettingsObserver : public SettingsObserver {
public:
    std::vector<engine::Handle<engine::GameObject>> clouds;

protected:
    void Apply(const GameSettings& settings) override;
};
