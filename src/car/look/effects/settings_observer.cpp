/** @file settings_observer.cpp Listening to "GAME_SETTINGS_CHANGED". */
#include "car/look/effects/settings_observer.h"

#include "car/look/car_settings_observer.h"
#include "core/event_manager.h"
#include "state/game_settings.h"

// Feeds the settings in force to the subclass's Apply, once at start and again on each change
// event until destruction. Subclasses overriding Awake or OnDestroy must call these versions to
// keep that.
void SettingsObserver::Awake() {
    EventManager::AddEventListener(GameSettings::CHANGED_EVENT, Events::EventHandler::Bind(this, &SettingsObserver::OnChanged));
}

void SettingsObserver::Start() { Apply(CurrentGameSettings()); }

void SettingsObserver::OnDestroy() {
    EventManager::RemoveEventListener(GameSettings::CHANGED_EVENT, Events::EventHandler::Bind(this, &SettingsObserver::OnChanged));
}

void SettingsObserver::OnChanged(Events::Event&) { Apply(CurrentGameSettings()); }
