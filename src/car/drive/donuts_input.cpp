/** @file donuts_input.cpp The donuts input's hold and its lock. */
#include "car/drive/donuts_input.h"

#include "car/drive/set_active_input_event.h"
#include "core/event_handler.h"
#include "core/event_manager.h"
#include "engine/input.h"

// Reports a held key or touch only while `active_` is true, a flag that `SetActiveInputEvent` sets
// between enabling and disabling.
bool DonutsInput::anyKey() const {
    return active_ && (engine::Input::AnyKey() || engine::Input::TouchCount() > 0);
}

void DonutsInput::OnEnable() {
    EventManager::AddEventListener(
        SetActiveInputEvent::ID, Events::EventHandler::Bind(this, &DonutsInput::OnSetActiveInput));
}

// Names the same event, object and method as `OnEnable`. The flag keeps its last value while the
// component is disabled.
void DonutsInput::OnDisable() {
    EventManager::RemoveEventListener(
        SetActiveInputEvent::ID, Events::EventHandler::Bind(this, &DonutsInput::OnSetActiveInput));
}

void DonutsInput::OnSetActiveInput(SetActiveInputEvent& e) {
    active_ = e.Active;
}
