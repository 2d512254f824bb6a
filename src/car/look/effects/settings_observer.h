/** @file settings_observer.h Base of the components that follow a user setting: applied at start and on every change. */
#pragma once

#include "core/event.h"
#include "engine/component.h"

class GameSettings;

class SettingsObserver : public engine::Component {
protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// Applies the settings in force (the player's, or the defaults before any are loaded).
    virtual void Apply(const GameSettings& settings) = 0;

private:
    void OnChanged(Events::Event&);
};
