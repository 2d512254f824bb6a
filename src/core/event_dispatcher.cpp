/** @file event_dispatcher.cpp Copy-on-write handler lists. */
#include "core/event_dispatcher.h"

namespace Events {

// Keeps one immutable handler list per event name and calls its handlers in the order they were
// added. Add and Remove build a changed copy and swap the pointer, while Invoke and Dispatch hold
// the list they started with, so a handler may add or remove listeners during a walk. Dispatching
// by name goes through a cached event and then the same path as a caller's event.
void EventWrapper::Add(const EventHandler& handler) {
    auto next = std::make_shared<List>(*OnHandler);
    next->push_back(handler);
    OnHandler = std::move(next);
}

void EventWrapper::Remove(const EventHandler& handler) {
    const List& current = *OnHandler;
    for (std::size_t i = current.size(); i-- > 0;) {
        if (current[i] == handler) {
            auto next = std::make_shared<List>(current);
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
            // This may free the list that `current` refers to, so nothing may read it afterwards.
            OnHandler = std::move(next);
            return;
        }
    }
}

void EventWrapper::Invoke(Event& e) const {
    const auto list = OnHandler;  // held for the whole walk
    for (const auto& handler : *list)
        if (handler.IsAlive()) handler(e);
}

void EventDispatcher::AddListener(const std::string& name, const EventHandler& handler) {
    wrappers[name].Add(handler);
}

void EventDispatcher::RemoveListener(const std::string& name, const EventHandler& handler) {
    if (auto it = wrappers.find(name); it != wrappers.end()) it->second.Remove(handler);
}

void EventDispatcher::Dispatch(Event& e) {
    auto it = wrappers.find(e.Type());
    // RemoveListener keeps the entry of a name whose last handler left, so an empty wrapper counts
    // as no listeners.
    if (it == wrappers.end() || it->second.Empty()) return;
    // Copy the wrapper's list pointer: a handler may add a name and move the map's nodes.
    const auto list = it->second.OnHandler;
    for (const auto& handler : *list)
        if (handler.IsAlive()) handler(e);
}

void EventDispatcher::Dispatch(const std::string& name) {
    auto it = eventsCache.find(name);
    if (it == eventsCache.end()) it = eventsCache.emplace(name, std::make_unique<Event>(name)).first;
    // The event is reused: a nested dispatch of the same name passes the same object.
    Event& cached = *it->second;
    Dispatch(cached);
}

void EventDispatcher::ClearEventHandlers() {
    // A dispatch in progress still walks its own list to the end; cached events stay.
    for (auto& [name, wrapper] : wrappers) wrapper.Clear();
    wrappers.clear();
}

std::size_t EventDispatcher::ListenerCount(const std::string& name) const {
    auto it = wrappers.find(name);
    // Counts registered handlers, including those whose target is gone, since dispatching skips
    // them without removing them.
    return it == wrappers.end() ? 0 : it->second.Count();
}

}  // namespace Events
