/** @file car_settings_observer.h Re-reads the user settings for one car when it starts and when they change. */
#pragma once

#include "core/event.h"
#include "engine/component.h"

class Car;
class GameSettings;

/// The user settings in force: the player's, or the defaults before any are loaded.
const GameSettings& CurrentGameSettings();

class CarSettingsObserver : public engine::Component {
public:
    /// Cleared by the car when it is destroyed, which may be before this component goes.
    Car* car = nullptr;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnSettingsChanged(Events::Event&);
};
