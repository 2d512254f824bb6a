/** @file clouds_settings_observer.cpp The clouds switch. */
#include "car/look/effects/clouds_settings_observer.h"

#include "state/game_settings.h"

// Sets each listed cloud object's active state from the settings, skipping empty handles.
void CloudsSettingsObserver::Apply(const GameSettings& settings) {
    for (auto& cloud : clouds)
        if (cloud) cloud->SetActive(settings.CloudsEnabled);
}
