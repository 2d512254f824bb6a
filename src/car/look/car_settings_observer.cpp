/** @file car_settings_observer.cpp The car's listener of "GAME_SETTINGS_CHANGED". */
#include "car/look/car_settings_observer.h"

#include "car/look/car.h"
#include "core/event_manager.h"
#include "state/game_settings.h"
#include "state/global_data.h"

// Supplies the settings in force and makes a car re-read its switches at start and on each change
// event, between Awake and OnDestroy.
const GameSettings& CurrentGameSettings() {
    // Static, so the returned reference stays valid after the call.
    static const GameSettings defaults;
    return GlobalData::GameSettings ? *GlobalData::GameSettings : defaults;
}

void CarSettingsObserver::Awake() {
    EventManager::AddEventListener(GameSettings::CHANGED_EVENT, Events::EventHandler::Bind(this, &CarSettingsObserver::OnSettingsChanged));
}

void CarSettingsObserver::Start() {
    if (car) car->RefreshSwitches();
}

void CarSettingsObserver::OnDestroy() {
    // Must name the same event and method as Awake.
    EventManager::RemoveEventListener(GameSettings::CHANGED_EVENT,
                                      Events::EventHandler::Bind(this, &CarSettingsObserver::OnSettingsChanged));
}

void CarSettingsObserver::OnSettingsChanged(Events::Event&) {
    // The pointer may already be cleared.
    if (car) car->RefreshSwitches();
}
