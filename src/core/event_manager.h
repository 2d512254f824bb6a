/** @file event_manager.h The one global event bus. */
#pragma once

#include <memory>
#include <string>

#include "core/event_dispatcher.h"

/// Main-thread bus. Work from other threads reaches it through the main-thread action queue:
/// `DispatchEvent(name)` and `DispatchEventFromAnyThread` post themselves there when called off
/// the main thread; dispatching a caller-owned event off the main thread is refused and logged.
class EventManager : public Events::EventDispatcher {
public:
    static EventManager& Instance();

    static void AddEventListener(const std::string& name, const Events::EventHandler& handler);
    static void RemoveEventListener(const std::string& name, const Events::EventHandler& handler);
    static void DispatchEvent(Events::Event& e);
    static void DispatchEvent(const std::string& name);
    /// Dispatches now on the main thread, else on the main loop's next frame.
    static void DispatchEventFromAnyThread(std::shared_ptr<Events::Event> e);

private:
    static EventManager* _instance;
};
